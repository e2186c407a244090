/*
 * Plays the opening guide up to the naming of the leader. ReadTheStory has to come first, since it
 * enters the scene and clicks through to the form, and Submit then types a nickname and presses
 * the button. What happens next hangs on the reply to /user/updateById. One test starts without a
 * player, the other with one already made.
 */
#include "engine/ui/TextField.h"
#include "support/screens/ScreenFixture.h"

namespace kelmora {
namespace {

using testing::Contains;

class GuideViewTest : public ScreenFixture {
protected:
    void ReadTheStory() {
        Enter("Guide");
        Click("TextWrapper");
        EXPECT_TRUE(engine.FindActive("TextWrapper"));
        Wait(12);
        Click("Tip4");
    }
    void Submit(std::string_view nickname) {
        Input().SetText(nickname);
        Click("SubmitBtn");
    }
    TextField& Input() { return Find("Input").As<TextField>(); }
};

TEST_F(GuideViewTest, TheLeaderJoinsOnlyWithAnAllowedNameThatTheServerTook) {
    Util::SetStore(StoreKey::kUserInfo, UserInfo{.id = 5, .token = "t", .nickName = "手机用户42"}, StoreScope::Global);
    ReadTheStory();
    // The stored nickname carries this prefix, so the field may not simply be filled from the
    // account.
    EXPECT_FALSE(Input().GetText().starts_with("手机用户"));

    Submit("");
    EXPECT_THAT(Texts(), Contains("请输入昵称"));
    for (const char* forbidden : {"我是管理员", "挂"}) {
        Submit(forbidden);
        EXPECT_EQ(Input().GetText(), "");
    }
    // Neither the empty name nor the two refused ones may cost a request.
    EXPECT_EQ(network.CountOf("/user/updateById"), 0);

    Click("FemaleBtn");
    Click(Find("SkinColorWrapper")->ChildAt(1));
    Submit("上官瑶");
    network.Answer("/user/updateById", 500, "");
    Wait(0.4);
    EXPECT_TRUE(Player::Current().myHero.list.empty());

    // Gender and skin are not clicked again, so the choices made before the failed attempt must
    // survive it.
    Submit("上官瑶");
    network.Answer("/user/updateById", 200, Envelope(0));
    Step(3);
    EXPECT_EQ(engine.SceneName(), "Home");
    const auto leader = Player::Current().myHero.Leader();
    EXPECT_EQ(leader->gender, Gender::Female);
    EXPECT_EQ(leader->avatar.skinColor, "#FFDFC4");
    EXPECT_EQ(Avatar::Parse(Util::GetUserInfo().avatar), leader->avatar);
    EXPECT_EQ(Util::GetUserInfo().nickName, "上官瑶");
}

TEST_F(GuideViewTest, ALeaderWhoExistsIsRenamedRatherThanDoubled) {
    CreatePlayer();
    network.Serve("/user/updateById", 200, Envelope(0));
    ReadTheStory();
    Submit("独孤枫");
    Step(3);
    ASSERT_EQ(Player::Current().myHero.list.size(), 1u);
    EXPECT_EQ(Player::Current().myHero.Leader()->name, "独孤枫");
}

}  // namespace
}  // namespace kelmora
