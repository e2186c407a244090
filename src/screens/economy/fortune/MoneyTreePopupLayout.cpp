/*
 * Builds the money tree popup: the grove with its tree and falling coins, the counters, and the
 * two buttons. The clips "Shake" and "Jolt" defined here are played by name from MoneyTreePopup,
 * once per shake and once per coin.
 */
#include "engine/ui/Animator.h"
#include "engine/ui/Appearance.h"
#include "screens/economy/fortune/MoneyTreePopup.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

// The crown sways about the foot of the trunk.
AnimationSet Swaying() {
    // The empty path means the node that carries the animator, here the tree itself. Both tracks
    // end where they began, so shakes can follow one another without drift.
    return {AnimationClip("Shake", 0.45f)
                .Rotate("", {{0, 0}, {0.08f, -4}, {0.2f, 3.5f}, {0.32f, -2}, {0.45f, 0}}, Ease::Sine)
                .Stretch("", {{0, {1, 1}}, {0.08f, {1.03f, 0.97f}}, {0.45f, {1, 1}}})};
}

// A coin jolts loose, drops and is gone.
AnimationSet Falling() {
    // Lasts 0.5 s, as long as kCoinSeconds, after which ShowCopper takes the coin back. It is
    // opaque until 0.35 s and fully faded at the end, so its removal isn't seen.
    return {AnimationClip("Jolt", 0.5f)
                .Hold()
                .Move("", {{0, {0, -6}}, {0.5f, {0, 70}}}, Ease::In)
                .Rotate("", {{0, 0}, {0.5f, 200}}, Ease::Linear)
                .Fade("", {{0, 1}, {0.35f, 1}, {0.5f, 0}})};
}

void AddGrove(Node panel) {
    const Node grove = panel.Picture("Grove", "MoneyTree/Grove").With<ClipMask>();
    grove.Picture("Light", "UI/rays")
        .Sized(320, 320)
        .CenterAt(176, 110)
        .Tinted(Theme::kPaleGold.WithAlpha(0.4f))
        .Animated(Motion::Spin(30));
    const Node tree = grove.Picture("Tree", "MoneyTree/Tree");
    // Rotation and stretch work about the pivot; this one keeps the foot in place.
    tree->transform.pivot = Gravity::kBottom;
    tree.At(46, -28).With<Animator>(Swaying());

    // ShowCopper scatters coins around the middle, (150, 60), by up to 120 and 50, so their
    // centres fall between x 30 and 270 and y 10 and 110.
    const Node coins = grove.Group("CopperWrapper").At(26, 70, 300, 120);
    // Two nodes, because ShowCopper places the outer one while "Jolt" moves the inner one from
    // there.
    coins.Group("Coin").Sized(26, 26).Hidden().Picture("Copper", "MoneyTree/Coin").Fill().With<Animator>(Falling());
    grove.Picture("Rim", "UI/box_outline").Fill().Tinted(Theme::kGold);
}

void AddCounters(Node panel) {
    const Node plate = panel.Plate("Counters", 66);
    plate.Label("Income", {}, Theme::kHeading).At(14, 8, 220, 26);
    plate.Label("Note", "有体力时每次消耗1点体力", Theme::kHint).At(14, 36, 220, 20);
    plate.Label("Caption", "自动剩余", Theme::kHint.Centered()).At(244, 8, 96, 20);
    plate.Label("Time", {}, Theme::kHeading.Sized(20).Centered()).At(244, 28, 96, 30);
}

void AddButtons(Node panel) {
    const Node buttons = panel.Group("Buttons").Sized(0, 54).AsRow(24);
    const Node automatic = buttons.TextButton("AutoBtn", "自动摇树", Theme::kJadeButton).Sized(146, 46);
    automatic.Picture("Box", "UI/check_off").At(10, 12, 22, 22).Picture("Checked", "UI/check_on").Fill().Hidden();
    // The caption starts further right to make room for the tick box at the button's left.
    Node(automatic["Text"]).Fill({30, 0, 6, 2});
    buttons.TextButton("MoneyBtn", "摇一摇", Theme::kGoldButton).Sized(146, 46);
}

}  // namespace

void MoneyTreePopup::Build(Node root) {
    // AutoShake has to sit on the same object, where MoneyTreePopup::Start requires it.
    root.With<MoneyTreePopup>().With<MoneyTree::AutoShake>();
    const Node panel = root.PopupFrame("摇钱树", {386, 0}).AsColumn(Theme::kGap, {17, 32, 17, 22}).Fitted();
    AddGrove(panel);
    AddCounters(panel);
    AddButtons(panel);
}

}  // namespace kelmora
