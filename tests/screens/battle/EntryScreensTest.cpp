/*
 * Presses through the trial's doors, the formation popup, the roster filter and the choice between
 * waves as a player would, then checks the scene, the rows on show and what the callbacks
 * received. SetUp starts each test in the trial scene with a player created for it. Rows arrive
 * over time, so the tests wait before they count or press them.
 */
#include <gmock/gmock.h>

#include "game/model/HeroBuilder.h"
#include "screens/battle/BattleArray.h"
#include "screens/battle/ChallengeAdditionPopup.h"
#include "screens/shell/theme/Node.h"
#include "support/screens/ScreenFixture.h"

namespace kelmora {
namespace {

using testing::Contains;

class EntryScreensTest : public ScreenFixture {
protected:
    void SetUp() override {
        CreatePlayer();
        Enter("Trial");
    }

    static MyHero& Roster() { return Player::Current().myHero; }

    // Keeps the order of the children, so an index into the result is a row's place among those on
    // show.
    static std::vector<Widget> ShownRows(Widget wrapper) {
        std::vector<Widget> rows;
        for (Object& row : wrapper->Children()) {
            if (row.IsActiveSelf()) rows.emplace_back(row);
        }
        return rows;
    }
};

// A fault in a press fails the test.
TEST_F(EntryScreensTest, TheTrialsDoorsOpenTheirScenes) {
    for (const std::string door : {"Tower", "Arena"}) {
        Enter("Trial");
        Click(door);
        EXPECT_EQ(engine.SceneName(), door);
    }
}

TEST_F(EntryScreensTest, TheInvasionsFormationBarsTheFallenAndSavesNothing) {
    const auto fallen = Roster().Leader();
    const auto fresh = HeroBuilder::RandomHero();
    Roster().Add(fresh);
    const HeroTeam saved = Roster().GetBattleArray();

    std::optional<HeroTeam> chosen;
    const Widget popup = BattleArray::BuildPopup(Node(Canvas()));
    auto& view = popup.As<BattleArray>();
    view.checkDead = [&](const HeroInfo& hero) { return hero.id == fallen->id; };
    // A fixed order puts the fresh hero in row 0 and the fallen one in row 1, which the presses
    // below rely on.
    view.sort = [&](const BattleArray::Heroes&) { return BattleArray::Heroes{fresh, fallen}; };
    view.submitAction = [&](const HeroTeam& team) { chosen = team; };
    popup.Show();
    Wait(0.2);

    const auto rows = ShownRows(popup["Wrapper"]);
    // Pressing the fallen hero picks nobody, so Back is refused with a notice and `chosen` stays
    // empty; the optional tells that apart from a submitted empty team.
    Click(rows.at(1));
    Click(popup["Back"]);
    EXPECT_THAT(Texts(), Contains("至少需要上阵一个弟子"));
    EXPECT_FALSE(chosen);

    Click(rows.at(0));
    Click(popup["Back"]);
    EXPECT_EQ(chosen, HeroTeam{fresh});
    EXPECT_FALSE(popup.IsShown());
    EXPECT_EQ(Roster().GetBattleArray(), saved);
}

TEST_F(EntryScreensTest, AFilterDropsTheRowsThatWereStillToCome) {
    HeroBuilderConfig tank(HeroType::Tank);
    for (int hero = 0; hero < 44; ++hero) Roster().Add(HeroBuilder::RandomHero(tank));
    Enter("BattleArray");
    Wait(0.2);
    // The 44 tanks and the hero the player starts with make 45. At this point 20 rows are out, so
    // the filter is pressed while 25 are pending.
    EXPECT_EQ(ShownRows(Find("Wrapper")).size(), 20u);

    Click("Mage");
    Wait(3);
    EXPECT_TRUE(ShownRows(Find("Wrapper")).empty());

    Click("All");
    Wait(3);
    EXPECT_EQ(ShownRows(Find("Wrapper")).size(), 45u);
}

TEST_F(EntryScreensTest, TheChoiceBetweenWavesCannotBeDodged) {
    std::string picked;
    auto& popup = OpenPopup<ChallengeAdditionPopup>();
    popup.list = {{.icon = "Icons/Skill/1"}, {.icon = "Icons/Skill/2"}};
    popup.submit = [&picked](const ChallengeAddition& choice) { picked = choice.icon; };
    const Widget root = popup.Self();
    Wait(0.2);

    Tap({5, 5});
    // Ends the test if the tap closed the popup, because the next line reaches into it.
    ASSERT_TRUE(root);
    Click(ShownRows(root["Wrapper"]).at(1));
    EXPECT_EQ(picked, "Icons/Skill/2");
}

}  // namespace
}  // namespace kelmora
