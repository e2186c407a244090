#include "screens/battle/combat/CombatResult.h"
#include "screens/battle/combat/CombatSystem.h"
#include "screens/battle/combat/InvadePause.h"

namespace kelmora {
namespace {

// `edge` is the side of the screen that it lies against.
void AddHeading(Node head, std::string name, Vec2 edge) {
    const float inwards = edge == Gravity::kLeft ? 1 : -1;
    const Node heading = head.Group(std::move(name)).Sized(154, 46).Pin(edge);
    const Node plate = heading.Picture("Plate", "UI/name_plate").Sized(122, 28).Pin(edge, {32 * inwards, 0});
    plate.Label("TeamName", {}, Theme::kSmall.Centered().Plain()).Sized(98, 24).CenterAt(61 + 6 * inwards, 14);
    heading.Portrait("Portrait", 46).Pin(edge);
}

void AddHead(Node canvas) {
    const Node head = canvas.Group("Head").At(6, 60, kCanvasSize.x - 12, 46);
    AddHeading(head, "Left", Gravity::kLeft);
    AddHeading(head, "Right", Gravity::kRight);
    head.Picture("Round", "UI/pill").Sized(80, 24).Label("Text", {}, Theme::kHeading.Sized(13).Centered()).Fill(3);
}

void AddControls(Node canvas) {
    const Node bar = canvas.Picture("Controls", "UI/nav_bar").Sized(kCanvasSize.x, Theme::kNavHeight);
    bar.Pin(Gravity::kBottom);
    bar.TextButton("TimeScaleBtn", "×1").Sized(76, 42).Pin(Gravity::kLeft, {14, 2});
    bar.Label("Hint", "点击人物查看状态", Theme::kHint.Centered()).Pin(Gravity::kCenter, {0, 2});
    bar.TextButton("SkipBtn", "跳过", Theme::kGoldButton).Sized(96, 42).Pin(Gravity::kRight, {-14, 2}).Hidden();
}

void AddStartAction(Node canvas) {
    constexpr float kSeconds = 1.5f;
    const Node banner = canvas.Picture("StartAction", "Combat/Start").CenterAt(kCanvasSize.x / 2, 200).Hidden();
    banner.Animated({AnimationClip("Stamp", kSeconds)
                         .Default()
                         .Hold()
                         .Scale("", {{0, 2.4f}, {0.16f, 0.94f}, {0.3f, 1}, {1.25f, 1}, {kSeconds, 1.2f}}, Ease::In)
                         .Fade("", {{0, 0}, {0.12f, 1}, {1.25f, 1}, {kSeconds, 0}})});
}

}  // namespace

void CombatSystem::Build(Node scene) {
    const Node canvas = scene.Group("Canvas").Fill().With<CombatSystem>();
    BuildField(canvas);
    AddHead(canvas);
    AddControls(canvas);
    canvas.SceneHeader({});
    AddStartAction(canvas);
    CombatResult::Build(canvas.Group("ResultWrapper").Hidden());
    InvadePause::Build(canvas.Group("InvadeWrapper").Hidden());
}

}  // namespace kelmora
