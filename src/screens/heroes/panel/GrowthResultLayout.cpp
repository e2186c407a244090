/*
 * Lays out a popup column with a figure before turning rays, a heading, one attribute row and a
 * power line. Texts given as {} start empty and are found by node name when they are filled.
 */
#include "screens/heroes/panel/GrowthResult.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

void AddGlory(Node glory) {
    const Node light = glory.Group("Light").Sized(0, 0).CenterAt(156, 84).Animated(Motion::Land());
    light.Picture("Rays", "UI/rays").Sized(250, 250).Tinted(Theme::kGold).Glowing().Animated(Motion::Spin(20));
    light.Picture("Glow", "UI/glow").Sized(190, 190).Tinted(Theme::kPaleGold.WithAlpha(0.7f)).Glowing();
    for (const Vec2 at : {Vec2{-96, -38}, Vec2{88, -54}, Vec2{-74, 40}, Vec2{104, 26}}) {
        // The second argument follows the height, so the four sparkles differ: y = -54 gives 0.96
        // and y = 40 gives 1.9.
        light.Picture("Sparkle", "UI/sparkle").CenterAt(at.x, at.y).Animated(Motion::Twinkle(0, 1.5f + at.y / 100));
    }
    // Added after the light at the same centre, so the figure stands in front of it.
    glory.Figure("Hero", 160).CenterAt(156, 84);
}

}  // namespace

void GrowthResult::Build(Node root) {
    root.With<GrowthResult>();
    const Node panel = root.PopupFrame({}, {356, 0}).AsColumn(6, {22, 34, 22, 24}).Fitted();
    AddGlory(panel.Group("Glory").Sized(0, 166));
    panel.Label("Rank", {}, Theme::kHeading.Sized(19).Centered().Outlined()).Sized(0, 26);
    panel.Divider();

    const Node row = panel.Group("Attrs").AsColumn(4).Fitted().Plate("Item", 31);
    row.Label("Key", {}, Theme::kHint.Sized(14)).At(10, 0, 62, 31);
    row.Label("Left", {}, Theme::kBody.Right()).At(74, 0, 64, 31);
    row.Picture("Arrow", "UI/arrow_right").Sized(16, 16).CenterAt(154, 15.5f);
    row.Label("Right").At(170, 0, 136, 31);

    panel.Label("Power", {}, Theme::kTitle.Sized(24)).Sized(0, 40).Animated(Motion::Land(0.3f));
}

}  // namespace kelmora
