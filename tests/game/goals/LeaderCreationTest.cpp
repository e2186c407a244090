/*
 * Checks which nicknames a new leader may take and which name the draft of that leader starts
 * with. CheckNickname answers with a refusal text, empty when the name is fine, and StoreNickname
 * plants the user record that Draft reads.
 */
#include "game/foundation/StopWords.h"
#include "game/foundation/UtilStore.h"
#include "game/goals/LeaderCreation.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

class LeaderCreationTest : public PlayerFixture {
protected:
    static void StoreNickname(std::string nickName) {
        Util::SetStore(StoreKey::kUserInfo, UserInfo{.id = 7, .nickName = std::move(nickName)}, StoreScope::Global);
    }
};

TEST_F(LeaderCreationTest, ANicknameIsRefusedWhenItHoldsAStopWordOrIsPartOfOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "请输入昵称"},
        {"我是管理员", "昵称包敏感字符，请重新输入"},
        {"挂", "昵称包敏感字符，请重新输入"},
        {"客服", "昵称包敏感字符，请重新输入"},
        {"慕容云", ""},
        {"管 理员", ""},
    };
    // An empty refusal text stands for acceptance. The name with a space inside it passes, so
    // matching is literal.
    for (const auto& [nickname, refusal] : cases) {
        EXPECT_EQ(LeaderCreation::CheckNickname(nickname).RefusalText(), refusal) << nickname;
    }
}

TEST_F(LeaderCreationTest, ListsSplitAtLineBreaksAndCommasHoldNoEmptyWord) {
    // An empty word would be found inside any name, so keeping one would make the list forbid the
    // harmless name below.
    const StopWords words("坏\r\n\n,,蛋\r\n,");
    EXPECT_FALSE(words.Forbid("好人"));
    EXPECT_TRUE(words.Forbid("坏人"));
    EXPECT_TRUE(words.Forbid("滚蛋"));
}

TEST_F(LeaderCreationTest, TheDraftTakesAChosenNicknameButNoPlatformsPlaceholder) {
    StoreNickname("手机用户1234");
    const auto draft = LeaderCreation::Draft(*player);
    EXPECT_EQ(draft->name, Leader()->name);
    // The draft must be an object of its own, apart from the leader it takes its name from.
    EXPECT_NE(draft, Leader());

    StoreNickname("云游子");
    EXPECT_EQ(LeaderCreation::Draft(*player)->name, "云游子");
}

}  // namespace
}  // namespace kelmora
