#include "engine/ui/AudioSource.h"
#include "engine/ui/Resources.h"
#include "support/engine/EngineFixture.h"

namespace kelmora {
namespace {

using testing::ElementsAre;
using testing::Pair;

class RecordingAudioDevice final : public AudioDevice {
public:
    AudioVoice Play(const Sound& sound, float volume, bool /*loop*/) override {
        const AudioVoice voice{++playedCount_};
        playing_[voice] = {sound.path, volume};
        return voice;
    }
    void SetVolume(AudioVoice voice, float volume) override {
        if (playing_.contains(voice)) playing_[voice].second = volume;
    }
    void Stop(AudioVoice voice) override { playing_.erase(voice); }

    std::vector<std::pair<std::string, float>> Playing() const {
        std::vector<std::pair<std::string, float>> sounds;
        for (const auto& entry : playing_) sounds.push_back(entry.second);
        return sounds;
    }

private:
    std::map<AudioVoice, std::pair<std::string, float>> playing_;
    std::uint64_t playedCount_ = 0;
};

class AudioSourceTest : public EngineFixture {
protected:
    AudioSourceTest() {
        auto& resources = engine.Install<Resources>();
        for (const char* path : {"music", "hit", "slash"}) resources.Add(Sound{path});
    }
};

TEST_F(AudioSourceTest, EachSourcePlaysOneSoundAndOnlyALoopEndsWithIt) {
    const auto& device = engine.Install<AudioDevice, RecordingAudioDevice>();
    auto& music = Spawn<AudioSource>("music", true);
    auto& effects = Spawn<AudioSource>("hit");
    music.Play();
    music.SetVolume(0.25f);
    effects.Play();
    effects.clip = "slash";
    effects.Play();
    engine.Root().AddCopyOf(music.GetObject()).Destroy();
    EXPECT_THAT(device.Playing(), ElementsAre(Pair("music", 0.25f), Pair("slash", 1)));

    music.GetObject().Destroy();
    effects.GetObject().Destroy();
    EXPECT_THAT(device.Playing(), ElementsAre(Pair("slash", 1)));
}

TEST_F(AudioSourceTest, WithoutADeviceOnlyAMissingSoundIsAFault) {
    Spawn<AudioSource>("hit").Play();
    Spawn<AudioSource>("gong").Play();
    EXPECT_THAT(engine.TakeFaults(), ElementsAre(testing::HasSubstr("gong")));
}

}  // namespace
}  // namespace kelmora
