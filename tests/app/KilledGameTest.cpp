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

void Say(int pipe, StateHash word) {
    if (write(pipe, &word, sizeof word) != sizeof word) _exit(2);
}

// In the child: relaunches the game, goes home and plays at random until it is killed. It tells the pipe what each
// frame is about to commit, and when it is home. A failure ends it with status 3 and its text in `why`.
[[noreturn]] void PlayUntilKilled(const fs::path& folder, std::uint64_t seed, std::int64_t now, int pipe,
                                  const fs::path& why) {
    struct Watcher : Tracked {
    } watcher;
    const auto registerScreens = [&watcher, pipe](Engine& engine) {
        RegisterScreens(engine);
        // The hash goes out before the store commits, or its writer could have the frame on the disk unnamed.
        auto& store = engine.Service<PreferenceStore>();
        engine.frameCommitted.Unsubscribe(store);
        engine.frameCommitted.Subscribe(watcher, [&store, pipe] { Say(pipe, HashOf(store)); });
        engine.frameCommitted.Subscribe(store, [&store] { store.Commit(); });
    };
    try {
        Driver driver({.dataFolder = folder, .seed = seed, .now = now, .registerScreens = registerScreens});
        for (const char* line : {"start", "click LoginBtn", "until 5 scene Home"}) driver.Run(line);
        Say(pipe, kHome);
        for (;;) driver.Run("monkey 100");
    } catch (const std::exception& error) {
        WritePrivateFile(why, error.what());
    }
    _exit(3);
}

// What the parent heard of the child.
struct Heard {
    std::vector<StateHash> frames;
    bool home = false;
};

enum class Until { Home, Deadline, End };

// Listens until the child is home, until the deadline or until it has nothing more to say, whichever comes first.
void Listen(int pipe, Until until, Heard& heard, Clock::time_point deadline = {}) {
    while (until != Until::Home || !heard.home) {
        int wait = -1;
        if (until == Until::Deadline) {
            wait = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count());
            if (wait <= 0) return;
        }
        pollfd ready{.fd = pipe, .events = POLLIN};
        StateHash word = 0;
        if (poll(&ready, 1, wait) <= 0 || read(pipe, &word, sizeof word) != sizeof word) return;
        if (word == kHome) {
            heard.home = true;
        } else {
            heard.frames.push_back(word);
        }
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
        Heard heard{.frames = {lastSave}};
        Listen(ends[0], Until::Home, heard);
        if (heard.home) Listen(ends[0], Until::Deadline, heard, Clock::now() + play);
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        Listen(ends[0], Until::End, heard);
        close(ends[0]);

        ASSERT_TRUE(WIFSIGNALED(status)) << ReadWholeFile(why).value_or("it ended on its own");
        for (const auto& file : fs::directory_iterator(folder)) {
            ASSERT_THAT(file.path().filename().string(), testing::Not(testing::HasSubstr("damaged")));
        }
        lastSave = OnDisk(unreadable);
        ASSERT_THAT(unreadable, testing::IsEmpty());
        ASSERT_THAT(heard.frames, testing::Contains(lastSave)) << "the save is that of no frame";
    }

    Driver driver({.dataFolder = folder, .now = now + kDay});
    for (const char* line : {"start", "click LoginBtn", "until 5 scene Home", "quit"}) driver.Run(line);
}

}  // namespace
}  // namespace kelmora
