/*
 * Checks where an account is led after login, and that a new token reaches the disk at once. The
 * disk test saves in a forked child and reads the folder back in the parent, so nothing held in
 * memory can stand in for the file.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "game/online/Account.h"
#include "support/engine/TemporaryFolder.h"
#include "support/game/StoreFixture.h"

namespace kelmora {
namespace {

using AccountTest = StoreFixture;

TEST_F(AccountTest, OnlyAPlayerWithoutALeaderIsSentToMakeOne) {
    EXPECT_EQ(Account::PendingScene(), "Guide");
    // A flag that cannot be read must not send the player to the guide; no flag or a clear false
    // does.
    const std::pair<const char*, std::optional<std::string_view>> kFlags[] = {
        {"false", "Guide"}, {"true", std::nullopt}, {"=", std::nullopt}, {"[1]", std::nullopt}};
    for (const auto& [flag, scene] : kFlags) {
        PlantText(StoreKey::kGuideFlag, flag);
        EXPECT_EQ(Account::PendingScene(), scene) << flag;
    }
}

using AccountOnDiskTest = EngineFixture;

TEST_F(AccountOnDiskTest, ALoginsNewTokenIsOnTheDiskBeforeTheGameLeadsOn) {
    const TemporaryFolder folder;
    const pid_t game = fork();
    ASSERT_NE(game, -1);
    if (game == 0) {
        // Installed in the child alone; the parent opens its own store on the folder after the
        // child has ended.
        engine.Install<PreferenceStore>(folder.Path());
        (void)Account::ToNext(UserInfo{.id = 5, .token = "fresh"});
        _exit(0);  // As a game killed at once would end, with nothing more written.
    }
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const PreferenceStore store(folder.Path());
    const auto saved = TryFromJson<UserInfo>(Util::Decode(store.Get(StoreKey::kUserInfo)).value_or(""));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->token, "fresh");
}

}  // namespace
}  // namespace kelmora
