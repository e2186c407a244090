/*
 * Builds the hub from a table of places, each a floating, clickable picture with a name plate, a
 * motto and a red dot. AddPlace draws one entry, and Trial::Start later finds the pictures by
 * their names. The asset bar and the navigation lie on the canvas, outside the group that carries
 * Trial.
 */
#include "engine/ui/Button.h"
#include "screens/battle/Trial.h"
#include "screens/shell/widgets/MyAssetBar.h"
#include "screens/shell/widgets/Nav.h"
#include "screens/shell/widgets/Scenery.h"

namespace kelmora {
namespace {

struct Place {
    // Used three times: as the child's name, as the sprite's name under "Trial/" and as the key in
    // Trial::Start. Renaming it means changing all three.
    const char* button;
    const char* name;
    const char* motto;
    Vec2 center;
    float plateY;  // from the middle
    // Differs from place to place, so that they do not bob in step.
    float period;  // of its floating
};

// From the back to the front.
constexpr auto kPlaces = std::to_array<Place>({
    {"Tower", "通天塔", "层层登高 夺取秘籍", {108, 222}, 96, 5.2f},
    {"Arena", "斗神坛", "群雄论剑 争夺名次", {298, 262}, 48, 4.4f},
    {"Challenge", "战轮千重", "连战十波 赢取重赏", {110, 500}, 56, 4.8f},
    {"Travel", "游历", "派遣弟子 寻访机缘", {304, 528}, 48, 5.8f},
});

constexpr auto kClouds = std::to_array<Vec2>({{214, 372}, {16, 384}, {386, 388}, {206, 620}});

void AddPlace(Node main, const Place& place) {
    constexpr Vec2 kDotFromPlate{36, -11};

    const Node site = main.Picture(place.button, std::string("Trial/") + place.button).Clickable();
    site.CenterAt(place.center.x, place.center.y).Animated(Motion::Drift({0, 3}, place.period));
    site.As<Button>().pressedScale = 0.97f;
    site.NamePlate("Tag", place.name).Scaled(1.2f).Pin(Gravity::kCenter, {0, place.plateY});
    // The strip lies 29 below the plate's middle: for the tower at 96 + 29 = 125.
    const Node strip = site.Picture("Motto", "UI/toast").Sized(190, 22).Pin(Gravity::kCenter, {0, place.plateY + 29});
    strip.Label("Text", place.motto, Theme::kSmall.Centered());
    // Pinned to the picture and not to the plate, hence the sum: for the tower {0, 96} + {36, -11}
    // = {36, 85}.
    Node(site.WithRedDot()["RedPoint"]).Pin(Gravity::kCenter, Vec2{0, place.plateY} + kDotFromPlate);
}

}  // namespace

void Trial::Build(Node scene) {
    const Node canvas = scene.SceneCanvas("Trial/Backdrop");
    const Node main = canvas.Group("Main").Fill().With<Trial>();
    AddCrane(main, {250, 118}, -0.5f);
    AddCrane(main, {284, 98}, -0.34f);
    for (const Vec2 at : kClouds) AddCloud(main, at, 0.7f, Color::Hex(0xFBE0CC));
    // Later places are drawn over earlier ones, so the order of the table matters.
    for (const Place& place : kPlaces) AddPlace(main, place);
    MyAssetBar::AddTo(canvas);
    Nav::AddTo(canvas);
}

}  // namespace kelmora
