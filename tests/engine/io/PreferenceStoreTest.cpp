#include <csignal>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/io/PreferenceStore.h"
#include "support/engine/EngineFixture.h"
#include "support/engine/TemporaryFolder.h"

namespace kelmora {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// While one exists no file of this process can grow, as on a full disk.
class FullDisk {
public:
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit full{0, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit limit_{};
};

class PreferenceStoreTest : public EngineFixture {
protected:
    PreferenceStore& Reopen() {
        store.reset();
        store.emplace(folder);
        store->problem.Subscribe(*store, [this](const std::string& text) { problems.push_back(text); });
        return *store;
    }

    // What a game killed right now would find.
    std::string OnDisk(std::string_view key) const {
        const TemporaryFolder copy;
        fs::copy(folder, copy.Path());
        return PreferenceStore(copy.Path()).Get(key);
    }

    bool ReachesTheDisk(std::string_view key, std::string_view text) const {
        for (int tries = 0; tries < 1000 && OnDisk(key) != text; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return OnDisk(key) == text;
    }

    LogCapture log;
    TemporaryFolder temporary;
    fs::path folder = temporary.Path() / "data";
    std::vector<std::string> problems;
    std::optional<PreferenceStore> store;
};

TEST_F(PreferenceStoreTest, KeepsAnyTextAndTheOrderOfChanges) {
    const std::string binary("a\0'\xFF道", 7);
    Reopen().Set("old", "1");
    store->Flush();
    store->Set("cleared", "2");
    store->Commit();
    store->Clear();
    store->Set("binary", "first");
    store->Commit();
    store->Set("binary", binary);
    store->Set("empty", "");

    EXPECT_THAT(Reopen().Keys(), ElementsAre("binary", "empty"));
    EXPECT_EQ(store->Get("binary"), binary);
    EXPECT_EQ(store->Get("old"), "");
}

TEST_F(PreferenceStoreTest, AFrameIsWrittenAtItsEndAndAFlushTakesWhatWasPutOff) {
    Reopen().Set("jade", "5");
    Step();
    EXPECT_TRUE(ReachesTheDisk("jade", "5"));

    store->flushing.Subscribe(*store, [this] { store->Set("bag", "full"); });
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(OnDisk("bag"), "full");
}

TEST_F(PreferenceStoreTest, IsPrivateAndRefusesASecondGame) {
    Reopen().Set("token", "secret");
    store->Flush();
    const auto isPrivate = [](const fs::path& path) {
        return (fs::status(path).permissions() & ~fs::perms::owner_all) == fs::perms::none;
    };
    EXPECT_TRUE(isPrivate(folder));
    for (const auto& file : fs::directory_iterator(folder)) EXPECT_TRUE(isPrivate(file)) << file;

    EXPECT_THAT([&] { PreferenceStore second(folder); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("游戏已在运行")));
    EXPECT_EQ(Reopen().Get("token"), "secret");
}

TEST_F(PreferenceStoreTest, ADamagedSaveIsKeptAsideAndReported) {
    Reopen().Set("roster", std::string(50'000, 'x'));
    store.reset();
    const std::string sound = ReadWholeFile(folder / "save.db").value();

    const std::vector<std::string> damages{"this is no database, and it never was one", sound.substr(0, 20'000),
                                           std::string(sound).replace(4096, 8192, 8192, '\xFF')};
    for (std::size_t i = 0; i < damages.size(); ++i) {
        store.reset();
        WritePrivateFile(folder / "save.db", damages[i]);
        EXPECT_THAT(Reopen().Keys(), testing::IsEmpty());
        store->Set("fresh", "start");
        Step(2);
        EXPECT_EQ(Reopen().Get("fresh"), "start");

        const std::string keptAs = fmt::format("save.db.damaged-{}", i + 1);
        EXPECT_THAT(std::exchange(problems, {}), ElementsAre(HasSubstr(keptAs)));
        EXPECT_TRUE(ReadWholeFile(folder / keptAs) == damages[i]) << keptAs;
    }
}

TEST_F(PreferenceStoreTest, AFullDiskIsReportedOnceAndNothingIsLost) {
    Reopen();
    bool flushed = false;
    {
        const FullDisk full;
        store->Set("jade", "5");
        store->Set("stones", "1");
        flushed = store->Flush();
        store->Set("stones", "2");
        flushed |= store->Flush();
    }
    EXPECT_FALSE(flushed);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("存档写入失败")));
    EXPECT_TRUE(ReachesTheDisk("jade", "5"));
    EXPECT_EQ(OnDisk("stones"), "2");
}

TEST_F(PreferenceStoreTest, AFullDiskAtLaunchIsNotTakenForDamage) {
    Reopen().Set("jade", "5");
    store.reset();
    {
        const FullDisk full;
        EXPECT_THROW(Reopen(), std::runtime_error);
    }
    EXPECT_EQ(Reopen().Get("jade"), "5");
}

std::string RosterOf(int frame) {
    return std::string(300'000, static_cast<char>('a' + frame % 26));
}

// Every frame changes three keys together. The pipe is told of the one frame that was flushed.
[[noreturn]] void PlayUntilKilled(const fs::path& folder, int pipe) {
    PreferenceStore store(folder);
    const int first = std::atoi(store.Get("earned").c_str()) + 1;
    for (int frame = first;; ++frame) {
        store.Set("earned", std::to_string(frame));
        store.Set("roster", RosterOf(frame));
        store.Set("spent", std::to_string(frame));
        store.Commit();
        if (frame == first + 3 && (!store.Flush() || write(pipe, &frame, sizeof frame) < 0)) _exit(1);
    }
}

TEST_F(PreferenceStoreTest, AKilledGameLeavesAWholeFrameAndAllThatItFlushed) {
    for (int round = 0; round < 15; ++round) {
        store.reset();
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t game = fork();
        ASSERT_NE(game, -1);
        if (game == 0) PlayUntilKilled(folder, ends[1]);

        close(ends[1]);
        int flushed = 0;
        EXPECT_GT(read(ends[0], &flushed, sizeof flushed), 0);
        close(ends[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(1700 * round));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        const int frame = std::stoi(Reopen().Get("earned"));
        EXPECT_GE(frame, flushed);
        EXPECT_EQ(store->Get("spent"), store->Get("earned"));
        EXPECT_TRUE(store->Get("roster") == RosterOf(frame));
    }
}

}  // namespace
}  // namespace kelmora
