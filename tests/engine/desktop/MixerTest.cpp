#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/desktop/Mixer.h"
#include "engine/ui/Resources.h"
#include "support/engine/TemporaryFolder.h"

namespace kelmora {
namespace {

class MixerTest : public testing::Test {
protected:
    MixerTest() {
        const std::string command = "sox -n -b 16 '" + resources.FileOf(tone).string() + "' synth 0.1 sine 440 vol 0.5";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }

    TemporaryFolder folder;
    Resources resources{folder.Path()};
    const Sound& tone = resources.Add(Sound{"tone"});
};

TEST_F(MixerTest, AVoiceThatHasEndedCannotStopTheOneThatTookItsChannel) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer mixer(resources);
    const auto playLoop = [&] { return mixer.Play(tone, 1, true); };
    EXPECT_EQ(mixer.Play(resources.Add(Sound{"lost"}), 1, false), AudioVoice::None);

    const AudioVoice first = playLoop();
    while (playLoop() != AudioVoice::None) continue;
    mixer.Stop(first);
    EXPECT_NE(playLoop(), AudioVoice::None);
    mixer.Stop(first);
    EXPECT_EQ(playLoop(), AudioVoice::None);
}

TEST_F(MixerTest, WithoutASoundDeviceItStaysSilent) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_EQ(Mixer(resources).Play(tone, 1, false), AudioVoice::None);
}

}  // namespace
}  // namespace kelmora
