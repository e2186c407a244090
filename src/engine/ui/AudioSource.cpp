/*
 * Sounds go out through PlaySound, and a source keeps the voice it gets back, so that it can later
 * change or stop that one playing.
 */
#include "engine/ui/AudioSource.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/ui/Resources.h"

namespace kelmora {
namespace {

AudioDevice* FindDevice() {
    return Engine::Current().FindService<AudioDevice>();
}

}  // namespace

AudioVoice PlaySound(std::string_view path, float volume, bool loop) {
    // Looked up before the device, so a missing sound is a fault even in silence.
    const Sound* const sound = Engine::Current().Service<Resources>().FindSound(path);
    if (!sound) {
        ReportFault(fmt::format("missing sound \"{}\"", path));
        return AudioVoice::None;
    }
    AudioDevice* const device = FindDevice();
    return device ? device->Play(*sound, volume, loop) : AudioVoice::None;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0F, 1.0F);
    if (AudioDevice* device = FindDevice()) device->SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    // Comes before the check for a clip, so playing an empty one still silences the source.
    Stop();
    if (!clip.empty()) voice_ = PlaySound(clip, volume_, loop);
}

void AudioSource::Stop() {
    if (AudioDevice* device = FindDevice()) device->Stop(std::exchange(voice_, AudioVoice::None));
}

void AudioSource::OnDestroy() {
    if (loop) Stop();
}

}  // namespace kelmora
