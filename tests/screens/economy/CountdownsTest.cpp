#include "engine/ui/Text.h"
#include "game/economy/Gathering.h"
#include "game/economy/InvadeSystem.h"
#include "screens/economy/gathering/LiveSkillPopup.h"
#include "support/screens/ScreenFixture.h"

namespace kelmora {
namespace {

// The clocks that the watchtower and the gathering screen show, read off the screen at the worked moments.
class CountdownsTest : public ScreenFixture {
protected:
    CountdownsTest() {
        CreatePlayer();
        Enter("Home");
    }

    static Player& Me() { return Player::Current(); }
    std::string TextOf(std::string_view name) { return Find(name).As<Text>().VisibleText(); }

    // Sets the device's clock that many seconds before `due`, and lets the view's next tick come.
    void LeaveSeconds(std::int64_t due, std::int64_t left) {
        clock.Set(due - left);
        Wait(1.05);
    }
};

TEST_F(CountdownsTest, TheWatchtowerCountsThePreparationDownInMinutesThenSeconds) {
    auto& invasions = Me().System<InvadeSystem>();
    invasions.SetInvadeInfo(InvadeSystem::GetInvadeInfo(Me().myHero));
    const InvadeInfo& invasion = *invasions.invadeInfo;
    const std::int64_t due = invasion.invadeTime + invasion.interval;
    Click("InvadeBtn");

    Wait(1.05);
    EXPECT_EQ(TextOf("Time"), "备战时间：29分59秒");
    for (const auto& [left, text] :
         {std::pair{61, "备战时间：1分1秒"}, {60, "备战时间：60秒"}, {0, "备战时间：0秒"}, {-90, "备战时间：0秒"}}) {
        LeaveSeconds(due, left);
        EXPECT_EQ(TextOf("Time"), text) << left << " s left";
    }
    EXPECT_TRUE(Find("CombatBtn").IsShown());  // the invaders wait for as long as it takes
}

TEST_F(CountdownsTest, AWorkerRowCountsDownToItsNextIncome) {
    Me().now = 0;  // nothing is paid, so an overdue income stays due
    ASSERT_TRUE(Gathering(Me(), LiveSkillType::Mining).ExecTask(*Me().myHero.Leader(), 1));
    const GatheringTaskPtr task = Me().System<LiveSkillTask>().tasks.front();
    OpenPopup<LiveSkillPopup>().liveSkillType = LiveSkillType::Mining;
    Step(2);

    EXPECT_EQ(TextOf("Income"), "10分0秒后收益");
    for (const auto& [left, text] : {std::pair{61, "1分1秒后收益"}, {60, "60秒后收益"}, {-30, "0秒后收益"}}) {
        LeaveSeconds(task->incomeTime + task->interval, left);
        EXPECT_EQ(TextOf("Income"), text) << left << " s left";
    }
}

}  // namespace
}  // namespace kelmora
