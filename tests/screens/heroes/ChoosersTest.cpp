/*
 * Exercises the popups that list things to pick or inspect: the bag, the item chooser, the hero
 * chooser and the hero detail view. The fixture has already created a player and entered Home, so
 * a test fills the bag or roster, opens a popup, sets its public fields and then steps the engine
 * so that it draws with them. Results are read from the visible rows and from what submitAction
 * received.
 */
#include <gmock/gmock.h>

#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/model/Goods.h"
#include "game/model/HeroBuilder.h"
#include "screens/heroes/HeroDetailPopup.h"
#include "screens/heroes/HeroPopup.h"
#include "screens/heroes/InventoryPopup.h"
#include "support/screens/ScreenFixture.h"

namespace kelmora {
namespace {

using testing::HasSubstr;
using testing::Not;

class ChoosersTest : public ScreenFixture {
protected:
    ChoosersTest() {
        CreatePlayer();
        Enter("Home");
    }

    static std::vector<Widget> Rows(Widget wrapper) {
        std::vector<Widget> rows;
        // Hidden children are left out, so indices into the result count visible rows only and can
        // differ from child indices.
        for (Object& row : wrapper->Children()) {
            if (row.IsActiveSelf()) rows.emplace_back(row);
        }
        return rows;
    }

    static std::string TextOf(Widget label) { return label.As<Text>().VisibleText(); }

    // Returns the bag's whole list and not just the new pieces, so the indices match the added
    // pieces only if the bag was empty before.
    static ItemList GivePieces(int count) {
        MyInventory& bag = Player::Current().myInventory;
        for (int i = 0; i < count; ++i) bag.Add(Equipment());
        return bag.list;
    }
};

TEST_F(ChoosersTest, TheBagsTabsListTheirClassesAndFollowAnIncome) {
    Player& player = Player::Current();
    GivePieces(2);
    player.myInventory.Add({BuildItem(Skill()), BuildItem(Talent()), BuildItem(StarStone(), 5)});
    Click("InventoryBtn");
    const Widget bag = Find("InventoryPopup");
    // The bag holds five entries by now, but only the two pieces of equipment count here.
    EXPECT_EQ(TextOf(bag["Num"]), "2/100");

    Click(bag["ElixirBtn"]);
    EXPECT_TRUE(bag["Empty"].IsShown());
    Click(bag["BookBtn"]);
    EXPECT_EQ(Rows(bag["Wrapper"]).size(), 2);
    Click(bag["AllBtn"]);
    // Two pieces, a skill, a talent and one stack of five star stones make five rows: a stack
    // takes one row.
    EXPECT_EQ(Rows(bag["Wrapper"]).size(), 5);
    EXPECT_FALSE(bag["Num"].IsShown());

    player.myInventory.Add(Spirit());
    // The new item is followed by this event, after which the open bag must show a sixth row
    // without being reopened.
    player.liveSkillEvent.Raise({});
    EXPECT_EQ(Rows(bag["Wrapper"]).size(), 6);
}

TEST_F(ChoosersTest, TheItemChooserKeepsToItsLimitAndALongPressChoosesNothing) {
    const ItemList pieces = GivePieces(3);
    ItemList submitted;
    auto& chooser = OpenPopup<InventoryPopup>();
    chooser.maxSelectNum = 2;
    chooser.longPressable = true;
    chooser.submitAction = [&](const ItemList& chosen) { submitted = chosen; };
    Step(2);

    const std::vector<Widget> rows = Rows(chooser.Child("Wrapper"));
    // With a limit of 2, the third click pushes out the oldest choice: rows 0, 1, 2 leave 1 and 2
    // selected.
    for (const Widget& row : rows) Click(row);
    EXPECT_EQ(TextOf(chooser.Child("Num")), "2/2");
    EXPECT_FALSE(rows[0]["Selected"].IsShown());

    // Held for 0.6 seconds, the press opens the description. If it also counted as a click, row 0
    // would join the choice and the submitted list below would differ.
    const Vec2 first = rows[0]->CanvasRect().Center();
    Ui::Current().PointerDown(first);
    Wait(0.6);
    Ui::Current().PointerUp(first);
    Click("DescTip");

    Click(chooser.Child("Opt/Btn"));
    EXPECT_EQ(submitted, (ItemList{pieces[1], pieces[2]}));
}

TEST_F(ChoosersTest, TheHeroChooserFillsInBatchesAndMovesItsMarks) {
    MyHero& roster = Player::Current().myHero;
    for (int i = 0; i < 25; ++i) roster.Add(HeroBuilder::RandomHero());
    std::vector<HeroPopup::Hero> submitted;
    auto& chooser = OpenPopup<HeroPopup>();
    chooser.filter = [](const HeroPopup::Hero& hero) { return !hero->isLeader; };
    chooser.maxNum = 2;
    chooser.submitAction = [&](std::vector<HeroPopup::Hero> chosen) { submitted = std::move(chosen); };
    Step(2);

    const std::vector<Widget> rows = Rows(chooser.Child("Wrapper"));
    // The roster offers 25 heroes besides the leader, and the first batch draws 20 of them.
    ASSERT_EQ(rows.size(), 20);
    for (const int index : {1, 2, 0}) Click(rows[index]["Slot"]);
    EXPECT_FALSE(rows[1]["Selected"].IsShown());
    Click(chooser.Child("SubmitBtn"));
    // The filter drops the leader at roster index 0, so row n is hero n + 1. Clicking rows 1, 2, 0
    // pushes out row 1 and leaves rows 2 and 0, which are heroes 3 and 1 in click order.
    EXPECT_EQ(submitted, (std::vector{roster.list[3], roster.list[1]}));

    // Later rows are copies of the first, which is marked by now.
    Wait(1.1);
    ASSERT_EQ(Rows(chooser.Child("Wrapper")).size(), 25);
    EXPECT_FALSE(Rows(chooser.Child("Wrapper")).back()["Selected"].IsShown());
}

TEST_F(ChoosersTest, TheDetailViewShowsAForeignHeroWithItsOwnersBonus) {
    const auto hero = std::make_shared<HeroInfo>();
    hero->initAttr.speed = 100;
    hero->equipments = {nullptr, std::make_shared<Equipment>(), nullptr, std::make_shared<Equipment>()};
    hero->skills = {std::make_shared<Skill>()};
    hero->skills[0]->cover = "No/Such/Cover";
    hero->talentStates = {std::make_shared<State>(StateType::Attack)};
    hero->talentStates[0]->sustainRound = kMaxRound;
    // Proves that the phrase is in the plain description, since its absence from the tip below
    // would otherwise show nothing.
    ASSERT_THAT(hero->talentStates[0]->GetDesc(), HasSubstr("，持续到战斗结束"));
    auto& detail = OpenPopup<HeroDetailPopup>();
    detail.heroInfo = hero;
    detail.addAttr.speed = 23;
    Step(2);

    // The hero's own 100 plus the 23 passed in as addAttr.
    EXPECT_EQ(TextOf(detail.Child("Attr/Speed")), "速度 123");
    // Four equipment slots, two of them null, give two rows.
    EXPECT_EQ(Rows(detail.Child("EquipmentBox/Box")).size(), 2);
    Click(detail.Child("State"));
    EXPECT_THAT(TextOf(Find("Tips")["Content"]), Not(HasSubstr("持续到战斗结束")));
}

}  // namespace
}  // namespace kelmora
