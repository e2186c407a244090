/*
 * Plays sounds through SDL_mixer and names each playing with a fresh AudioVoice. Long looped
 * sounds are streamed from their file, one at a time; the rest are decoded whole, kept in samples_
 * and played on a free channel. SetVolume and Stop look the voice up again, so one whose channel
 * has since gone to another sound matches nothing. When audio cannot be opened, Play returns None
 * and touches no channel.
 */
#include "engine/desktop/Mixer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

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

// Held in memory at the device's rate in stereo, a minute of music would take ten megabytes. A file this long is music.
constexpr std::uintmax_t kStreamedFromBytes = 1 << 20U;

int ToMixerVolume(float volume) {
    // Half volume gives 64 of 128; values outside 0 to 1 are clamped first.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

}  // namespace

// A piece of music being read from its file.
struct Mixer::Music {
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> file;
};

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
    // What the mixer loaded must be freed before the mixer closes.
    music_.reset();
    samples_.clear();
    if (open_) Mix_CloseAudio();
}

AudioVoice Mixer::Play(const Sound& sound, float volume, bool loop) {
    if (!open_) return AudioVoice::None;
    if (loop && IsLong(sound)) return Stream(sound, volume);
    Mix_Chunk* const samples = Load(sound);
    // With every channel busy this gives -1, and the new sound is dropped rather than cutting off
    // another.
    const int channel = samples ? Mix_GroupAvailable(kAnyChannel) : -1;
    if (channel < 0) return AudioVoice::None;

    Mix_Volume(channel, ToMixerVolume(volume));
    Mix_PlayChannel(channel, samples, loop ? kForever : 0);
    // Overwriting the slot retires the voice that had this channel before.
    return voices_.at(static_cast<std::size_t>(channel)) = AudioVoice{++playedCount_};
}

void Mixer::SetVolume(AudioVoice voice, float volume) {
    // None is ruled out first, because streamVoice_ is None after a stream has been stopped.
    if (voice != AudioVoice::None && voice == streamVoice_) Mix_VolumeMusic(ToMixerVolume(volume));
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, ToMixerVolume(volume));
}

void Mixer::Stop(AudioVoice voice) {
    if (voice != AudioVoice::None && voice == streamVoice_) {
        Mix_HaltMusic();
        streamVoice_ = AudioVoice::None;
    }
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
}

bool Mixer::IsLong(const Sound& sound) {
    const auto [entry, isNew] = long_.try_emplace(&sound);
    if (isNew) {
        std::error_code unknown;
        const std::uintmax_t bytes = std::filesystem::file_size(resources_.FileOf(sound), unknown);
        // On failure file_size returns the largest value, which would pass for a long file if the
        // error were not checked.
        entry->second = !unknown && bytes >= kStreamedFromBytes;
    }
    return entry->second;
}

AudioVoice Mixer::Stream(const Sound& sound, float volume) {
    if (unreadableMusic_.contains(&sound)) return AudioVoice::None;
    auto music = std::make_unique<Music>(Music{{Mix_LoadMUS(resources_.FileOf(sound).c_str()), Mix_FreeMusic}});
    if (!music->file) {
        // The piece playing, if any, plays on.
        Log::Warn("Cannot read the sound {}: {}", sound.path, SDL_GetError());
        unreadableMusic_.insert(&sound);
        return AudioVoice::None;
    }
    // What streams now is halted before its file is let go of.
    Mix_HaltMusic();
    // Cleared before the new piece starts, so that if it fails the halted piece's voice no longer
    // counts as streaming.
    streamVoice_ = AudioVoice::None;
    music_ = std::move(music);
    Mix_VolumeMusic(ToMixerVolume(volume));
    if (Mix_PlayMusic(music_->file.get(), kForever) != 0) return AudioVoice::None;
    return streamVoice_ = AudioVoice{++playedCount_};
}

Mix_Chunk* Mixer::Load(const Sound& sound) {
    // A failed load leaves a null entry, so later calls neither read the file nor warn again.
    const auto [entry, isNew] = samples_.try_emplace(&sound);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(resources_.FileOf(sound).c_str()), Mix_FreeChunk);
        if (!entry->second) Log::Warn("Cannot read the sound {}: {}", sound.path, SDL_GetError());
    }
    return entry->second.get();
}

std::optional<int> Mixer::ChannelOf(AudioVoice voice) const {
    // A finished sound keeps its slot until the channel is reused, so a voice found here may
    // already be silent.
    const auto found = std::ranges::find(voices_, voice);
    if (voice == AudioVoice::None || found == voices_.end()) return std::nullopt;
    return static_cast<int>(found - voices_.begin());
}

}  // namespace kelmora
