#include <algorithm>
#include <set>

#include "game/economy/EntrustBoard.h"
#include "screens/home/HomeDoors.h"
#include "screens/shell/kit/View.h"
#include "support/screens/ScreenFixture.h"

namespace kelmora {
namespace {

class HomeTest : public ScreenFixture {
protected:
    HomeTest() { CreatePlayer(); }
};

TEST_F(HomeTest, EachDayHasItsEntrustsBeforeAnythingIsPressed) {
    EXPECT_FALSE(EntrustBoard::HasUnfinished());
    Enter("Home");
    EXPECT_TRUE(EntrustBoard::HasUnfinished());

    Enter("Follower");
    clock.Advance(24 * 60 * 60);
    EXPECT_FALSE(EntrustBoard::HasUnfinished());
    Enter("Home");
    EXPECT_TRUE(EntrustBoard::HasUnfinished());
}

// The popups and panels that the canvas shows.
std::set<std::string> ShownOnCanvas() {
    std::set<std::string> shown;
    for (const Object& child : Canvas()->Children()) {
        if (child.IsActiveInHierarchy()) shown.insert(child.name);
    }
    return shown;
}

// Each of the home view's doors, and two more that its asset bar and avatar open. A fault in a press fails the test.
TEST_F(HomeTest, EveryDoorOpensAPopupAndItsCloseButtonClosesIt) {
    std::vector<std::string_view> doors{"AvatarBtn", "FairyStone"};
    for (const HomeDoors::Building& building : HomeDoors::kBuildings) doors.emplace_back(building.button);
    for (const HomeDoors::Menu& menu : HomeDoors::kMenus) doors.emplace_back(menu.button);
    for (const std::string_view door : doors) {
        SCOPED_TRACE(door);
        Enter("Home");
        const std::set<std::string> before = ShownOnCanvas();
        Click(door);
        std::vector<std::string> opened;
        std::ranges::set_difference(ShownOnCanvas(), before, std::back_inserter(opened));
        ASSERT_EQ(opened.size(), 1U) << testing::PrintToString(opened);
        Click(Find(opened.front())["CloseBtn"]);
        EXPECT_FALSE(engine.FindActive(opened.front())) << opened.front();
    }
}

// A book's tooltip in the bag opens the live skills over the bag: the bag's close button must not peek out beside the
// one that is on top.
TEST_F(HomeTest, TheLiveSkillsCoverTheCloseButtonOfTheBagTheyAreOpenedOver) {
    Enter("Home");
    Click("InventoryBtn");
    OpenPopup("LiveSkillExpPopup");
    Step(30);
    const Rect below = Find("InventoryPopup")["CloseBtn"]->CanvasRect();
    const Rect above = Find("LiveSkillExpPopup")["CloseBtn"]->CanvasRect();
    EXPECT_LE(above.x, below.x);
    EXPECT_LE(above.y, below.y);
    EXPECT_GE(above.Right(), below.Right());
    EXPECT_GE(above.Bottom(), below.Bottom());
}

}  // namespace
}  // namespace kelmora
