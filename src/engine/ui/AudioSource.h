// Music and sound effects. Without an AudioDevice among the engine's services the game plays on in silence.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace kelmora {

struct Sound;

// One playing of one sound. It is harmless to use after that has ended.
enum class AudioVoice : std::uint64_t { None };

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Volumes run from 0 to 1.
    virtual AudioVoice Play(const Sound& sound, float volume, bool loop) = 0;
    virtual void SetVolume(AudioVoice voice, float volume) = 0;
    virtual void Stop(AudioVoice voice) = 0;
};

// Plays a sound by its resource path, over whatever else is playing. A missing one is a fault.
AudioVoice PlaySound(std::string_view path, float volume, bool loop = false);

// Plays one sound at a time. When it is destroyed a loop stops, and an effect rings out.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::string clipPath, bool looping = false) : clip(std::move(clipPath)), loop(looping) {}
    AudioSource(const AudioSource& original)
        : Component(original), clip(original.clip), loop(original.loop), volume_(original.volume_) {}

    float Volume() const { return volume_; }
    // Also applies to what is playing.
    void SetVolume(float volume);

    // Plays `clip` from its start, in place of what this source was playing.
    void Play();
    void Stop();

    std::string clip;
    bool loop = false;

private:
    void OnDestroy() override;

    float volume_ = 1;
    AudioVoice voice_ = AudioVoice::None;
};

}  // namespace kelmora
