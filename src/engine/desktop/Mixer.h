// The sound card. Sounds are held in memory, each played on a channel of its own; but a long one that loops, which is
// music, is streamed from its file, one piece at a time.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "engine/ui/AudioSource.h"

struct Mix_Chunk;

namespace kelmora {

class Resources;
class SdlSubsystem;

class Mixer final : public AudioDevice {
public:
    // Stays silent on a machine that has no sound device.
    explicit Mixer(const Resources& resources);
    ~Mixer() override;

    AudioVoice Play(const Sound& sound, float volume, bool loop) override;
    void SetVolume(AudioVoice voice, float volume) override;
    void Stop(AudioVoice voice) override;

private:
    static constexpr int kChannelCount = 16;

    // Null for a file that cannot be read.
    Mix_Chunk* Load(const Sound& sound);
    bool IsLong(const Sound& sound);
    AudioVoice Stream(const Sound& sound, float volume);
    std::optional<int> ChannelOf(AudioVoice voice) const;

    const Resources& resources_;
    std::unique_ptr<SdlSubsystem> audio_;
    bool open_ = false;
    std::map<const Sound*, std::shared_ptr<Mix_Chunk>> samples_;
    std::map<const Sound*, bool> long_;
    std::array<AudioVoice, kChannelCount> voices_{};
    struct Music;
    std::unique_ptr<Music> music_;
    std::set<const Sound*> unreadableMusic_;
    AudioVoice streamVoice_ = AudioVoice::None;
    std::uint64_t playedCount_ = 0;
};

}  // namespace kelmora
