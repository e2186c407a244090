// The real game killed at random moments of play, as a phone's system kills an app: every relaunch finds the save
// that some completed frame left, loads it, goes home and plays on.
#include <chrono>
#include <csignal>
#include <random>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/Screens.h"
#include "drive/Driver.h"
#include "engine/io/Files.h"
#include "engine/io/PreferenceStore.h"
#include "support/engine/TemporaryFolder.h"

namespace kelmora {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using StateHash = std::uint64_t;

constexpr int kKills = 12;
// How long the game plays from the home view before the kill, at most.
constexpr std::chrono::milliseconds kLongestPlay{1500};
// Said instead of a frame once the relaunched game is home.
constexpr StateHash kHome = 0;
constexpr std::int64_t kFirstLaunch = 1'767'268'800;
// The player comes back a day after each kill, so that no clock ever runs backwards.
constexpr std::int64_t kDay = 24 * 60 * 60;

// Of every key and text in the store.
StateHash HashOf(const PreferenceStore& store) {
    StateHash hash = 0;
    for (const std::string& key : store.Keys()) {
        for (const std::string_view text : {std::string_view(key), std::string_view(store.Get(key))}) {
            hash = (hash * 1'000'003) ^ std::hash<std::string_view>{}(text);
        }
    }
    return hash;
}

// In the child: relaunches the game, goes home and plays at random until it is killed. It tells the pipe what each
// frame committed, and when it is home. A failure ends it with status 3 and its text in `why`.
[[noreturn]] void PlayUntilKilled(const fs::path& folder, std::uint64_t seed, std::int64_t now, int pipe,
                                  const fs::path& why) {
    struct Watcher : Tracked {
    } watcher;
    const auto registerScreens = [&watcher, pipe](Engine& engine) {
        RegisterScreens(engine);
        const auto& store = engine.Service<PreferenceStore>();
        engine.frameCommitted.Subscribe(watcher, [&store, pipe] {
            const StateHash hash = HashOf(store);
            if (write(pipe, &hash, sizeof hash) != sizeof hash) _exit(2);
        });
    };
    try {
        Driver driver({.dataFolder = folder, .seed = seed, .now = now, .registerScreens = registerScreens});
        for (const char* line : {"start", "click LoginBtn", "until 5 scene Home"}) driver.Run(line);
        if (write(pipe, &kHome, sizeof kHome) != sizeof kHome) _exit(2);
        for (;;) driver.Run("monkey 100");
    } catch (const std::exception& error) {
        WritePrivateFile(why, error.what());
    }
    _exit(3);
}

// Reads what the child said until the deadline, or without one until it has nothing more to say. False once the
// child is home.
bool Listen(int pipe, std::optional<Clock::time_point> deadline, std::vector<StateHash>& frames) {
    for (;;) {
        int wait = -1;
        if (deadline) {
            wait = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now()).count());
            if (wait <= 0) return true;
        }
        pollfd ready{.fd = pipe, .events = POLLIN};
        if (poll(&ready, 1, wait) <= 0) return true;
        StateHash hash = 0;
        if (read(pipe, &hash, sizeof hash) != sizeof hash) return true;
        if (hash == kHome) return false;
        frames.push_back(hash);
    }
}

class KilledGameTest : public testing::Test {
protected:
    // What the next launch will find, with whatever it found unreadable.
    StateHash OnDisk(std::vector<std::string>& unreadable) const {
        const PreferenceStore store(folder);
        for (const std::string& key : store.Keys()) {
            if (key.starts_with("unreadable:")) unreadable.push_back(key);
        }
        return HashOf(store);
    }

    TemporaryFolder temporary;
    fs::path folder = temporary.Path() / "device";
    fs::path why = temporary.Path() / "why";
};

TEST_F(KilledGameTest, EachRelaunchFindsTheSaveOfACompletedFrameAndPlaysOn) {
    std::int64_t now = kFirstLaunch;
    {
        Driver driver({.dataFolder = folder, .now = now});
        for (const char* line : {"start", "click AgreeBtn", "until 5 scene Guide", "until 20 Tip4", "click Tip4",
                                 "type Input 慕容云", "click SubmitBtn", "until 5 scene Home", "quit"}) {
            driver.Run(line);
        }
    }

    std::vector<std::string> unreadable;
    StateHash lastSave = OnDisk(unreadable);
    std::mt19937_64 chance(std::random_device{}());
    for (int round = 1; round <= kKills; ++round) {
        now += kDay;
        const std::uint64_t seed = chance();
        const auto play = std::chrono::milliseconds(chance() % kLongestPlay.count());
        SCOPED_TRACE(fmt::format("kill {}, after {} ms of play with seed {}", round, play.count(), seed));

        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t game = fork();
        ASSERT_NE(game, -1);
        if (game == 0) {
            close(ends[0]);
            PlayUntilKilled(folder, seed, now, ends[1], why);
        }
        close(ends[1]);
        std::vector<StateHash> frames{lastSave};
        if (!Listen(ends[0], std::nullopt, frames)) Listen(ends[0], Clock::now() + play, frames);
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        Listen(ends[0], std::nullopt, frames);
        close(ends[0]);

        ASSERT_TRUE(WIFSIGNALED(status)) << ReadWholeFile(why).value_or("it ended on its own");
        for (const auto& file : fs::directory_iterator(folder)) {
            ASSERT_THAT(file.path().filename().string(), testing::Not(testing::HasSubstr("damaged")));
        }
        lastSave = OnDisk(unreadable);
        ASSERT_THAT(unreadable, testing::IsEmpty());
        ASSERT_THAT(frames, testing::Contains(lastSave))
            << "the save is that of no frame: " << testing::PrintToString(PreferenceStore(folder).Keys());
    }

    Driver driver({.dataFolder = folder, .now = now + kDay});
    for (const char* line : {"start", "click LoginBtn", "until 5 scene Home", "quit"}) driver.Run(line);
}

}  // namespace
}  // namespace kelmora
