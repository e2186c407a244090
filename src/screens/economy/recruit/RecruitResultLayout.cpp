/*
 * Builds the node tree of the draw result and the two animations of a card. The node names are the
 * contract with the code that runs the view: it finds "Wrapper", "Glow", "HeroItem" and the
 * buttons by them, and plays "Down" and "Flip" by clip name.
 */
#include "engine/ui/Animator.h"
#include "screens/economy/recruit/RecruitResult.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

constexpr Vec2 kCell{72, 100};
constexpr float kCardScale = 0.8f;
constexpr float kTurn = 0.14f;  // each half of the turn

// Face down until "Flip": the back narrows away, and the face widens into its place.
AnimationSet Turning() {
    // The back gives way to the face at kTurn, when the width is 0, so the swap is not seen. The
    // keys 0.001 s earlier hold the old opacity until then; without them the fade would run
    // through the whole first half.
    return {AnimationClip("Down", 0.01f).Default().Hold().Fade("HeroItem", {{0, 0}}).Fade("Back", {{0, 1}}),
            AnimationClip("Flip", 2 * kTurn)
                .Hold()
                .Stretch("", {{0, {1, 1}}, {kTurn, {0, 1.06f}}, {2 * kTurn, {1, 1}}}, Ease::Sine)
                .Fade("HeroItem", {{0, 0}, {kTurn - 0.001f, 0}, {kTurn, 1}})
                .Fade("Back", {{0, 1}, {kTurn - 0.001f, 1}, {kTurn, 0}})};
}

AnimationSet Flashing() {
    return {AnimationClip("Appear", 0.5f)
                .Default()
                .Hold()
                .Scale("", {{0, 0.3f}, {0.5f, 1.6f}})
                .Fade("", {{0, 1}, {0.5f, 0}})};
}

void AddCard(Node wrapper) {
    const Node card = wrapper.Group("Card").Sized(kCell).Clickable().Hidden();
    // The glow stays outside the turning group, so it does not narrow with the card.
    const Node glow = card.Group("Glow").Sized(150, 150).CenterAt(kCell.x / 2, kCell.y / 2);
    glow.Picture("Rays", "UI/rays").Fill().Glowing().Animated(Motion::Spin(6));
    glow.Picture("Flash", "UI/glow").Fill(30).Glowing().Animated(Flashing());

    const Node turning =
        card.Group("Wrapper").Sized(Theme::kCardSize).Scaled(kCardScale).CenterAt(kCell.x / 2, kCell.y / 2);
    turning.HeroCard();
    turning.Picture("Back", "Recruit/CardBack").Fill();
    turning.With<Animator>(Turning());
}

void AddButtons(Node board) {
    // ShowButtons leaves one or two of the three visible. Two take 150 + 24 + 150 = 324 of the
    // 380; all three would need 498.
    const Node buttons = board.Group("Buttons").Sized(380, 54).Pin(Gravity::kBottom, {0, -70}).AsRow(24);
    buttons.TextButton("Refresh", "广告换一批", Theme::kJadeButton).Sized(150, 46);
    buttons.TextButton("Recruit", "再招一次", Theme::kGoldButton).Sized(150, 46);
    buttons.TextButton("BatchRecruit", "再招十次", Theme::kGoldButton).Sized(150, 46);
}

}  // namespace

void RecruitResult::Build(Node root) {
    root.With<RecruitResult>();
    root.Backdrop();
    const Node board = root.Group("Board").Fill().Animated(Motion::PopIn());
    board.Picture("Burst", "UI/rays")
        .Sized(560, 560)
        .CenterAt(kCanvasSize.x / 2, 300)
        .Tinted(Theme::kPaleGold.WithAlpha(0.25f))
        .Glowing()
        .Animated(Motion::Spin(30));
    board.TitlePlaque("Title", "招募结果").Pin(Gravity::kTop, {0, 120});
    // Five cells and their gaps take 5 * 72 + 4 * 6 = 384 of the 385, and two rows 2 * 100 + 16 =
    // 216, so ten cards fill the grid exactly.
    AddCard(board.Group("Wrapper").At(10, 180, 385, 216).AsGrid(kCell, {6, 16}, Gravity::kTop));
    AddButtons(board);
    board.Label("Hint", "点击弟子查看详情，点击空白处关闭", Theme::kHint.Centered())
        .Sized(380, 20)
        .Pin(Gravity::kBottom, {0, -44});
}

}  // namespace kelmora
