/*
 * Plays real sound files through the mixer on SDL's dummy audio driver, so nothing is heard and no
 * sound card is needed. A voice returned by Play must go on naming that one playback, even after
 * its channel or the music has passed to another. The tests detect free channels from outside:
 * Play answers AudioVoice::None once all are taken. The driver is chosen through the environment,
 * which has to happen before the Mixer opens the audio device.
 */
#include <cstdlib>
#include <fstream>

#include <SDL_mixer.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/desktop/Mixer.h"
#include "engine/ui/Resources.h"
#include "support/engine/TemporaryFolder.h"

namespace kelmora {
namespace {

class MixerTest : public testing::Test {
protected:
    MixerTest() { MakeTone(tone, 0.1); }

    // Writes a sine tone with the `sox` command line tool, which has to be installed. Any exit
    // code other than 0 fails the test here rather than later as a silent sound.
    void MakeTone(const Sound& sound, double seconds) {
        const std::string command = fmt::format("sox -n -b 16 -r 44100 '{}' synth {} sine 440 vol 0.5",
                                                resources.FileOf(sound).string(), seconds);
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
    // A sound without a file gives no voice and no exception.
    EXPECT_EQ(mixer.Play(resources.Add(Sound{"lost"}), 1, false), AudioVoice::None);

    const AudioVoice first = playLoop();
    while (playLoop() != AudioVoice::None) continue;
    // This frees exactly one channel, which the next loop takes. Stopping `first` again must then
    // do nothing: if it freed the channel, the last playLoop() would succeed.
    mixer.Stop(first);
    EXPECT_NE(playLoop(), AudioVoice::None);
    mixer.Stop(first);
    EXPECT_EQ(playLoop(), AudioVoice::None);
}

TEST_F(MixerTest, MusicStreamsBesideTheChannelsAndANewPieceTakesOver) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Sound& music = resources.Add(Sound{"music"});
    // At 15 seconds this plays as music, while the tone of 0.1 seconds takes a channel.
    MakeTone(music, 15);
    Mixer mixer(resources);
    while (mixer.Play(tone, 1, true) != AudioVoice::None) continue;

    const AudioVoice first = mixer.Play(music, 0.5F, true);
    EXPECT_NE(first, AudioVoice::None);
    const AudioVoice second = mixer.Play(music, 0.25F, true);
    EXPECT_NE(second, first);

    // The first piece's voice no longer reaches the music.
    mixer.SetVolume(first, 1);
    mixer.Stop(first);
    EXPECT_TRUE(Mix_PlayingMusic());
    // Passing -1 asks for the volume without changing it. The second piece's 0.25 is a quarter of
    // the maximum; had the old voice still counted, this would be the full volume.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);

    // Nor does a piece that cannot be read.
    const Sound& damaged = resources.Add(Sound{"damaged"});
    // The file holds 2 MiB of the letter x, which is no sound format. Failing to open it must not
    // end the piece that is playing.
    std::ofstream(resources.FileOf(damaged)) << std::string(2 << 20U, 'x');
    EXPECT_EQ(mixer.Play(damaged, 1, true), AudioVoice::None);
    EXPECT_TRUE(Mix_PlayingMusic());

    mixer.Stop(second);
    EXPECT_FALSE(Mix_PlayingMusic());
    // The tones kept every channel all along.
    EXPECT_EQ(mixer.Play(tone, 1, false), AudioVoice::None);
}

TEST_F(MixerTest, WithoutASoundDeviceItStaysSilent) {
    // SDL knows no driver of this name, so audio cannot be opened. Play must then answer None and
    // not throw.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_EQ(Mixer(resources).Play(tone, 1, false), AudioVoice::None);
}

}  // namespace
}  // namespace kelmora
