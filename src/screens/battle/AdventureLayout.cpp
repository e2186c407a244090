/*
 * Builds the node tree of the map screen, whose node names are the ones that Adventure looks up,
 * so a rename here needs the same rename there. Sprites and texts left empty, and the first map's
 * backdrop, are filled in by UpdateView when Adventure starts.
 */
#include "engine/ui/Image.h"
#include "screens/battle/Adventure.h"
#include "screens/shell/widgets/MyAssetBar.h"
#include "screens/shell/widgets/Nav.h"
#include "screens/shell/widgets/Scenery.h"

namespace kelmora {
namespace {

void AddMap(Node main) {
    main.Picture("Bg", "Map/0").Fill();
    AddCloud(main, {54, 236}, 0.6f, Theme::kIvory.WithAlpha(0.45f));
    AddCloud(main, {330, 286}, -0.5f, Theme::kIvory.WithAlpha(0.35f));

    // The wanderer sits in a group of its own at the middle of the open ground, so its position is
    // the offset that RandomMove reckons with.
    const Node wanderer = main.Group("Ground").CenterAt(203, 462).Group("HeroWrapper").Sized(72, 96);
    wanderer.Figure("Leader", 96);
}

void AddDots(Node card) {
    card.Patch("Thread", Theme::kGold.WithAlpha(0.5f)).At(100, 58, 180, 1.5f);
    // Five points of 24 with gaps of 21 fill the width of 204. The first and last centres lie at
    // 100 and 280, just where the thread begins and ends.
    const Node box = card.Group("PointBox").At(88, 47, 204, 24).AsRow(21);
    for (int dot = 0; dot < Adventure::kDots; ++dot) {
        // UpdateView finds the points by their order in the box, so nothing else may be added
        // between them.
        const Node point = box.Group("Point").Sized(24, 24);
        point.Picture("Mark", dot == Adventure::kDots - 1 ? "Adventure/Boss" : "Adventure/Dot");
        point.Picture("Active", "Adventure/Here").Hidden().Animated(Motion::Pulse(1.2f, 1.4f));
    }
}

void AddStageCard(Node main) {
    const Node card = main.Picture("StageCard", "UI/tooltip").At(8, 78, 312, 88);
    card.Picture("Thumb").At(14, 13, 62, 62).As<Image>().fit = ImageFit::Cover;
    card.Picture("Rim", "UI/box_outline").Tinted(Theme::kGold).At(12, 11, 66, 66);
    card.Label("StageName", {}, Theme::kHeading.Sized(21).Outlined()).At(90, 14, 150, 28);
    card.Label("Progress", {}, Theme::kBody.Right().Outlined()).At(240, 16, 52, 26);
    AddDots(card);
}

void AddActions(Node main) {
    const Node award = main.IconButton("Award", "Adventure/Chest", 60).CenterAt(364, 114).WithRedDot({-8, 10});
    award.Label("Text", "通关奖励", Theme::kCaption).Pin(Gravity::kBottom, {0, 14});

    const Node batch = main.IconButton("Batch", "UI/btn_round", 68).CenterAt(58, 606).WithRedDot({-10, 10});
    batch.Label("Text", {}, Theme::kBody.In(Theme::kPaleGold).Centered()).Fill(10);

    const Node combat = main.TextButton("Combat", "挑 战", Theme::kGoldButton).Sized(128, 42).Scaled(1.3f);
    combat.CenterAt(203, 606);

    // Filled by BuildStageJumps even while it stays hidden.
    const Node jumps = main.Group("StageWrapper").At(8, 176, 389, 260).AsGrid(Theme::kSmallButtonSize).Hidden();
    jumps.SmallButton("JumpBtn", {});
}

}  // namespace

void Adventure::Build(Node scene) {
    const Node canvas = scene.SceneCanvas({});
    // Adventure sits on Main, while the two bars hang beside it from the canvas.
    const Node main = canvas.Group("Main").Fill().With<Adventure>();
    AddMap(main);
    AddStageCard(main);
    AddActions(main);
    MyAssetBar::AddTo(canvas);
    Nav::AddTo(canvas);
}

}  // namespace kelmora
