// The program `kelmora` itself, run as a player's shell would.
#include <cstdio>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "engine/core/AssetFolder.h"
#include "engine/io/Files.h"
#include "support/engine/TemporaryFolder.h"
#include "support/engine/VirtualDisplay.h"

namespace kelmora {
namespace {

using testing::HasSubstr;

// Each test has its own data folder, so the tests share no save, settings or running game.
class ProgramTest : public testing::Test {
protected:
    struct Ending {
        int status;
        std::string output;
    };

    // In `script`, $KELMORA starts the game on the test's data folder.
    Ending Shell(std::string_view script) const {
        // Errors join the normal output, so `output` holds both in one text. The data home points
        // to the temporary folder, where the program uses the subfolder `kelmora`.
        const std::string command =
            fmt::format("export SDL_AUDIODRIVER=dummy XDG_DATA_HOME='{}'; KELMORA='{}'; exec 2>&1; {}",
                        home.Path().string(), (AssetFolder::Root().parent_path() / "bin/kelmora").string(), script);
        std::FILE* const pipe = popen(command.c_str(), "r");
        std::string output;
        // Reads until the shell and its children have closed the pipe. The status is then that of
        // the script's last command, which is why scripts end with the `wait` or the program they
        // test.
        for (int byte = std::fgetc(pipe); byte != EOF; byte = std::fgetc(pipe)) output += static_cast<char>(byte);
        return {WEXITSTATUS(pclose(pipe)), output};
    }

    TemporaryFolder home;
    // Built from `home`, so it must be declared after it. The folder does not exist until the
    // program or a test creates it.
    std::filesystem::path data = home.Path() / "kelmora";
};

TEST_F(ProgramTest, WithoutADisplayItSaysSoInOneLineAndTouchesNothing) {
    // Removes the variables through which a display could be found, for this one launch.
    const Ending ending = Shell(R"(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$KELMORA")");
    EXPECT_EQ(ending.status, 1);
    EXPECT_THAT(ending.output, HasSubstr("显示器"));
    EXPECT_EQ(std::ranges::count(ending.output, '\n'), 1) << ending.output;
    EXPECT_FALSE(std::filesystem::exists(data));
}

TEST_F(ProgramTest, TheCommandLineOverridesTheSettingsFile) {
    const VirtualDisplay display;
    CreatePrivateFolder(data);
    WritePrivateFile(data / "settings.json", R"({"remoteUrl":"from-the-file"})");
    EXPECT_THAT(Shell(R"(timeout 60 "$KELMORA")").output, HasSubstr("from-the-file"));
    // The settings file is still there, so this run shows which of the two wins.
    EXPECT_THAT(Shell(R"(timeout 60 "$KELMORA" --server from-the-line)").output, HasSubstr("from-the-line"));
}

TEST_F(ProgramTest, ASecondGameIsTurnedAwayAndTheFirstEndsCleanlyOnASignal) {
    const VirtualDisplay display;
    // The search waits for the first game's window, so the second cannot start ahead of it. The
    // last command waits for the first game, so its status is the one returned.
    const Ending ending = Shell(R"(
        "$KELMORA" & first=$!
        timeout 60 xdotool search --sync --onlyvisible --pid $first --name . >/dev/null
        timeout 60 "$KELMORA"; echo "second ended with $?"
        kill -TERM $first; wait $first)");
    EXPECT_THAT(ending.output, HasSubstr("second ended with 1"));
    EXPECT_EQ(ending.status, 0) << ending.output;
}

TEST_F(ProgramTest, ANewPlayerFindsTheWayInWithTheMouseOfARealWindow) {
    const VirtualDisplay display;
    // Positions are given on a canvas of 405 by 720 and scaled to the window: in one of 810 by
    // 1440, `press 203 667` clicks at 406, 1334. Progress is read from key names in the save
    // files. `press_until` looks before each press and stops once its key is there; `wait_for`
    // looks 120 times, half a second apart, so for about a minute.
    const Ending ending = Shell(R"sh(
        "$KELMORA" & game=$!
        window=$(timeout 60 xdotool search --sync --onlyvisible --pid $game --name . | head -n 1)
        eval "$(xdotool getwindowgeometry --shell $window)"
        press() { xdotool mousemove --window $window $(($1 * WIDTH / 405)) $(($2 * HEIGHT / 720)) click 1; sleep 0.5; }
        saved() { grep -qs "$1" "$XDG_DATA_HOME"/kelmora/save.db*; }
        press_until() { for try in $(seq 400); do saved "$1" && return; press $2 $3; done; return 1; }
        wait_for() { for try in $(seq 120); do saved "$1" && return; sleep 0.5; done; return 1; }

        press_until agreeFlag 272 587 && press_until guideFlag 203 667 && echo "the leader was created"
        wait_for entrustList && echo "the sect opened"
        kill -TERM $game; wait $game)sh");
    EXPECT_THAT(ending.output, HasSubstr("the leader was created"));
    EXPECT_THAT(ending.output, HasSubstr("the sect opened"));
    // The exit status alone would not show an error that the game logged and survived.
    EXPECT_THAT(ending.output, testing::Not(HasSubstr("[error]")));
    EXPECT_EQ(ending.status, 0);
}

}  // namespace
}  // namespace kelmora
