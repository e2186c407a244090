#include "engine/desktop/Mixer.h"

#include <algorithm>
#include <cmath>

#include <SDL_mixer.h>

#include "engine/core/Log.h"
#include "engine/desktop/Sdl.h"
#include "engine/ui/Resources.h"

namespace kelmora {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;
constexpr int kAnyChannel = -1;

void SetChannelVolume(int channel, float volume) {
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME)));
}

}  // namespace

Mixer::Mixer(const Resources& resources)
    : resources_(resources), audio_(std::make_unique<SdlSubsystem>(SDL_INIT_AUDIO)) {
    open_ = audio_->Started() && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
    if (open_) {
        Mix_AllocateChannels(kChannelCount);
    } else {
        Log::Warn("Playing without sound: {}", SDL_GetError());
    }
}

Mixer::~Mixer() {
    samples_.clear();
    if (open_) Mix_CloseAudio();
}

AudioVoice Mixer::Play(const Sound& sound, float volume, bool loop) {
    Mix_Chunk* const samples = open_ ? Load(sound) : nullptr;
    const int channel = samples ? Mix_GroupAvailable(kAnyChannel) : -1;
    if (channel < 0) return AudioVoice::None;

    SetChannelVolume(channel, volume);
    Mix_PlayChannel(channel, samples, loop ? kForever : 0);
    return voices_.at(static_cast<std::size_t>(channel)) = AudioVoice{++playedCount_};
}

void Mixer::SetVolume(AudioVoice voice, float volume) {
    if (const auto channel = ChannelOf(voice)) SetChannelVolume(*channel, volume);
}

void Mixer::Stop(AudioVoice voice) {
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
}

Mix_Chunk* Mixer::Load(const Sound& sound) {
    const auto [entry, isNew] = samples_.try_emplace(&sound);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(resources_.FileOf(sound).c_str()), Mix_FreeChunk);
        if (!entry->second) Log::Warn("Cannot read the sound {}: {}", sound.path, SDL_GetError());
    }
    return entry->second.get();
}

std::optional<int> Mixer::ChannelOf(AudioVoice voice) const {
    const auto found = std::ranges::find(voices_, voice);
    if (voice == AudioVoice::None || found == voices_.end()) return std::nullopt;
    return static_cast<int>(found - voices_.begin());
}

}  // namespace kelmora
