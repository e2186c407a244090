/*
 * Builds the fixed nodes of the battlefield under the canvas: a background that can shake, and a
 * field with layers for floor, effects, texts, the skill banner and the modal shade. Nothing is
 * played here; the animation clips are only attached, and the banner and the shade start hidden.
 * Other code reaches the nodes by their names, as FieldView::ShowAt does with its default layer
 * "Effects", so a renamed layer has to be renamed there too.
 */
#include "screens/battle/combat/FieldPlan.h"
#include "screens/battle/combat/FieldView.h"
#include "screens/shell/widgets/Scenery.h"

namespace kelmora {
namespace {

// Shared by the shake and by the scale of the map, so that a stronger shake enlarges the map with
// it.
constexpr float kShakeReach = 5;

// The first and last keys are both zero, so the background ends exactly where it began.
AnimationSet Shaking() {
    constexpr float kSeconds = 0.3f;
    return {AnimationClip("Shake", kSeconds)
                .Move("",
                      {{0, {}},
                       {0.04f, {kShakeReach, -3}},
                       {0.1f, {-kShakeReach, 4}},
                       {0.16f, {3, 2}},
                       {0.23f, {-2, -2}},
                       {kSeconds, {}}},
                      Ease::Sine)};
}

AnimationClip Flyby(std::string name, float fromX) {
    constexpr float kSeconds = 1.7f;
    return AnimationClip(std::move(name), kSeconds)
        .Hold()
        .Move("", {{0, {fromX, 0}}, {0.2f, {}}})
        .Fade("", {{0, 0}, {0.12f, 1}, {kSeconds - 0.25f, 1}, {kSeconds, 0}});
}

Node AddLayer(Node field, std::string name, int order) {
    return field.Group(std::move(name)).Fill().With<IgnorePointer>().With<SortingOrder>(order);
}

void AddSkillBanner(Node field) {
    const Node banner = AddLayer(field, "SkillBanner", FieldPlan::kOverlayOrder).Hidden();
    banner.Animated({Flyby("FromLeft", -160), Flyby("FromRight", 160)});
    const Node ribbon = banner.Picture("Ribbon", "Combat/Ribbon").CenterAt(kCanvasSize.x / 2, 160).AsRow(10);
    ribbon.Picture("Icon").Sized(48, 48);
    ribbon.Label("Name", {}, Theme::kTitle.Sized(22).Outlined().Plain()).Fitted(Fit::Both);
}

}  // namespace

void FieldView::BuildField(Node canvas) {
    // A little larger than the screen, so that a shake bares no edge.
    const Node background = canvas.Group("Bg").Fill().Animated(Shaking());
    // Adds 2 * 5 = 10 units to the width, which covers the 5 units that the shake moves to either
    // side.
    background.Picture("Map").Sized(kCanvasSize).Scaled(1 + 2 * kShakeReach / kCanvasSize.x);
    AddCloud(background, {78, 146}, 0.55f, kWhite.WithAlpha(0.3f));
    AddCloud(background, {318, 134}, -0.45f, kWhite.WithAlpha(0.22f));

    const Node field = canvas.Group("Position").Fill().With<SortingOrder>(0);
    AddLayer(field, "Floor", FieldPlan::kFloorOrder);
    AddLayer(field, "Effects", FieldPlan::kOverlayOrder);
    AddLayer(field, "Texts", FieldPlan::kOverlayOrder);
    AddSkillBanner(field);

    const Node modal = AddLayer(field, "Modal", FieldPlan::kModalOrder).Hidden();
    modal.Patch("Shade", Theme::kInk.WithAlpha(0.55f)).Fill();
    modal.Animated({AnimationClip("Fall", 0.15f).Hold().Fade("", {{0, 0}, {0.15f, 1}}),
                    AnimationClip("Lift", 0.4f).Hold().Fade("", {{0, 1}, {0.4f, 0}})});

    // Goes without the IgnorePointer that AddLayer gives, because figures take clicks.
    field.Group("Figures").Fill();
}

}  // namespace kelmora
