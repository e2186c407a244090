/*
 * Builds the tower scene in layers: clouds and a crane behind, then the scrolling floors, then the
 * clouds over both ends, and at last the header and footer. AddFloor makes a single floor, the
 * pattern that Tower::ShowFloors repeats and switches between its states.
 */
#include "screens/battle/Tower.h"
#include "screens/shell/widgets/Scenery.h"

namespace kelmora {
namespace {

constexpr float kFloorHeight = 116;
constexpr Vec2 kDoor{0, 18};  // from a floor's middle

// Everything that marks a floor's state is pinned to the same door. ShowFloors decides which of it
// is seen: the ward from the current floor upwards, the cleared mark below it.
void AddFloor(Node wrapper) {
    const Node floor = wrapper.Group("Floor").Sized(0, kFloorHeight);
    floor.Picture("Storey", "Tower/Floor");

    floor.Picture("Animate", "Tower/Ward").Pin(Gravity::kCenter, kDoor).Animated(Motion::Spin(14));
    floor.Picture("Complete", "Tower/Cleared").Pin(Gravity::kCenter, kDoor);
    floor.NamePlate("Level", {}).Pin(Gravity::kCenter, {0, -30});

    // Added before the combat button, so the halo shines from behind it.
    const Node halo = floor.Picture("Selected", "UI/rays").Tinted(Theme::kGold).Glowing().Sized(120, 120);
    halo.Pin(Gravity::kCenter, kDoor).Animated(Motion::Spin(12));
    const Node combat = floor.IconButton("CombatBtn", "Tower/Swords", 58).Pin(Gravity::kCenter, kDoor);
    combat.Animated(Motion::Pulse(1.12f, 1.2f));
}

void AddFooter(Node main) {
    const Node footer = main.Picture("Footer", "UI/nav_bar").At(0, 644, kCanvasSize.x, 76);
    // The floors have a "CombatBtn" as well, which is why Tower::Start looks this one up by the
    // path "Footer/CombatBtn".
    footer.TextButton("CombatBtn", "登塔挑战", Theme::kGoldButton).Sized(168, 48);

    const Node award = footer.IconButton("AwardBtn", "Adventure/Chest", 50).CenterAt(56, 31).WithRedDot({-6, 8});
    award.Label("Text", "阶段奖励", Theme::kCaption).Pin(Gravity::kBottom, {0, 14});
    footer.MenuButton("HelpBtn", "UI/btn_help", "说明").CenterAt(349, 35);
}

}  // namespace

void Tower::Build(Node scene) {
    const Node main = scene.SceneCanvas("Tower/Backdrop").Group("Main").Fill().With<Tower>();
    AddCloud(main, {30, 250}, 0.8f, Theme::kMist);
    AddCloud(main, {384, 410}, -0.9f, Theme::kMist);
    AddCrane(main, {368, 190}, -0.5f);

    // Leaves 112 free at the bottom, more than the 76 of the footer; the lower clouds cover the
    // gap.
    const Node floors = main.Group("Floors").Fill({-2, -2, -2, 112});
    AddFloor(floors.ScrollingColumn("TowerWrapper", 0, 0));
    // It scrolls a handful of the tower's floors, of which a thumb along the screen's edge would tell nothing.
    Node(floors->Child("Thumb")).Hidden();
    // One sprite serves both ends, turned upside down for the top. Added after the floors, the
    // clouds hide the edges where the column is cut off.
    main.Picture("Heaven", "Tower/Clouds").Rotated(180).Pin(Gravity::kTop, {0, -14});
    main.Picture("Earth", "Tower/Clouds").Pin(Gravity::kBottom, {0, -14});
    main.SceneHeader("通天塔");
    AddFooter(main);
}

}  // namespace kelmora
