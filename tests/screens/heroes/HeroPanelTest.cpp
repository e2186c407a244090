/*
 * Covers the hero panel's book list, its book slots and its paging arrows, and the layout of the
 * book upgrade popup. The fixture gives the leader exactly one skill and one talent, both marked
 * as not removable, and the panel tests change that hero or the roster before or after entering
 * the panel's scene. They then compare what is drawn with the hero's own lists and with the store.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/ui/Text.h"
#include "game/foundation/UtilStore.h"
#include "game/model/HeroBuilder.h"
#include "screens/heroes/ImprovePopup.h"
#include "screens/heroes/panel/HeroPanel.h"
#include "support/game/LateGame.h"
#include "support/screens/ScreenFixture.h"

namespace kelmora {
namespace {

using testing::ElementsAre;

class HeroPanelTest : public ScreenFixture {
protected:
    HeroPanelTest() {
        CreatePlayer();
        Enter("Home");
        hero = Player::Current().myHero.Leader();
        hero->skills = {Named(std::make_shared<Skill>(), "万剑归宗", false)};
        hero->talents = {Named(std::make_shared<Rage>(), "狂血诀", false)};
    }

    // Changes the book in place and hands the same pointer back with its concrete type, so it can
    // be used inside an initializer list or passed on to BuildItem.
    template <class Kind>
    static std::shared_ptr<Kind> Named(std::shared_ptr<Kind> book, std::string name, bool removable) {
        book->name = std::move(name);
        book->removable = removable;
        return book;
    }

    HeroPanel& Panel() { return Find("Canvas").As<HeroPanel>(); }

    std::vector<std::string> ShownBooks() {
        std::vector<std::string> names;
        for (Object& row : Find("SkillBox")["Content"]->Children()) {
            if (row.IsActiveSelf()) names.push_back(Widget(row)["Name"].As<Text>().VisibleText());
        }
        return names;
    }

    std::shared_ptr<HeroInfo> hero;
};

TEST_F(HeroPanelTest, TheSkillTabDrawsEachBookOnceHoweverOftenItIsRedrawn) {
    Enter(HeroPanel::kScene);
    Click(Find("Types")["Skill"]);
    Panel().UpdateView();
    // Redrawing twice without a step in between must not leave rows of the earlier drawing next to
    // the new ones.
    Panel().UpdateView();
    Step();
    EXPECT_THAT(ShownBooks(), ElementsAre("万剑归宗", "狂血诀"));
    // With no removable book there is nothing to sort. The button is used below once such a book
    // has been added.
    EXPECT_FALSE(Find("SkillBox")["Sort"].IsShown());

    hero->skills.push_back(Named(std::make_shared<Skill>(), "破军诀", true));
    Panel().UpdateView();
    Step();
    Click(Find("SkillBox")["Sort"]);
    // Sorting moves the removable skill ahead of the fixed one, while the talent stays behind both
    // skills.
    EXPECT_THAT(ShownBooks(), ElementsAre("破军诀", "万剑归宗", "狂血诀"));
    // The new order must reach the store as well as the screen. The leader is the first hero in
    // the stored list.
    const auto stored = Util::GetStoreOr<std::vector<std::shared_ptr<HeroInfo>>>("myHeroList");
    EXPECT_EQ(stored.at(0)->skills.at(0)->name, "破军诀");
}

TEST_F(HeroPanelTest, ABookSlotOpensTheTipOnlyOnABookThatCanBeTakenOff) {
    hero->skills.push_back(Named(std::make_shared<Skill>(), "破军诀", false));
    Enter(HeroPanel::kScene);
    Click("SkillBg");
    EXPECT_TRUE(Find("InventoryPopup").IsShown()) << "two innate skills leave the slot empty";
    Click(Find("InventoryPopup")["CloseBtn"]);
    Step(30);

    // The book goes into the bag marked as not removable. Putting it on must set the mark, or the
    // slot would not offer to take it off again.
    Player::Current().myInventory.Add(BuildItem(Named(std::make_shared<Invincible>(), "金刚不坏", false)));
    Click("TalentBg");
    Click("InventoryItem");
    ASSERT_EQ(hero->talents.size(), 2);
    EXPECT_TRUE(hero->talents.back()->removable);
    Click("TalentBg");
    Click("TakeOffBtn");
    EXPECT_EQ(hero->talents.size(), 1);
    // Taking the book off returns it to the bag and does not destroy it.
    EXPECT_EQ(Player::Current().myInventory.BookCount(), 1);
}

TEST_F(HeroPanelTest, TheArrowsWalkTheRosterOnceFromTheLeaderAndHideAtEitherEnd) {
    for (int i = 0; i < 3; ++i) Player::Current().myHero.Add(HeroBuilder::RandomHero());
    Enter(HeroPanel::kScene);
    EXPECT_TRUE(Panel().Hero().isLeader);
    EXPECT_FALSE(Find("Canvas")["PrevBtn"].IsShown());

    // Ids go into a set, so a hero that paging skips leaves fewer than the four expected, the
    // leader and three others. The loop ends only when the button hides.
    std::set<std::string> seen = {Panel().Hero().id};
    while (Find("Canvas")["NextBtn"].IsShown()) {
        Click("NextBtn");
        seen.insert(Panel().Hero().id);
    }
    EXPECT_EQ(seen.size(), 4);
    EXPECT_TRUE(Find("Canvas")["PrevBtn"].IsShown());
    EXPECT_EQ(GameManager::gm->currentHero, nullptr) << "paging leaves the roster's choice alone";
}

// A well-strengthened book shows two long descriptions side by side: they scroll, and the popup stays on the screen.
TEST_F(HeroPanelTest, TheUpgradeOfABookWithALongDescriptionStaysOnTheScreen) {
    constexpr std::size_t kLongDescription = 2000;  // bytes, some thirty lines in a column
    const auto book = LateGame::MakeHero()->skills.front();
    // A copy, because the loop below grows book->states and must not insert a range taken from the
    // container it is changing.
    const StateList states = book->states;
    // With no states the loop would append nothing and never reach the length.
    ASSERT_FALSE(states.empty());
    while (book->GetDesc().size() < kLongDescription)
        book->states.insert(book->states.end(), states.begin(), states.end());
    OpenPopup<BookUpgradePopup>().SetSubject(book);
    Step(30);
    const Rect panel = Find("BookUpgradePopup")["Panel"]->CanvasRect();
    EXPECT_GE(panel.y, 0);
    EXPECT_LE(panel.Bottom(), kCanvasSize.y);
}

}  // namespace
}  // namespace kelmora
