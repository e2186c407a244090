/*
 * Turns a tap on open ground into one try at RandomAward. Only a success shows the mark at the
 * tapped spot for a second and redraws the energy badge.
 */
#include "screens/economy/fortune/Discovery.h"

#include "game/economy/Exploration.h"
#include "screens/shell/GameManager.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

// A pointer that moved further than this between press and release was dragging.
constexpr float kDragDistance = 5;
constexpr double kMarkSeconds = 1;

}  // namespace

void Discovery::AddTo(Node area) {
    const Node ground = area.Group("Discovery").Fill().With<Discovery>();
    ground.Label("Text", "探索", Theme::kCaption.Sized(18)).Sized(60, 26).Hidden().Animated(Motion::Land());
    ground.Label("Hint", "点击山野空地可探索，每次消耗1体力", Theme::kCaption.Sized(12)).At(150, 74, 250, 18);
}

void Discovery::OnPointerClick(const PointerEvent& event) {
    if ((event.position - event.pressPosition).Length() > kDragDistance) return;
    if (!Report(Exploration::RandomAward(Player::Current()))) return;

    const Widget text = Child("Text");
    // The pointer is in canvas coordinates, the mark in those of the ground: a tap at (200, 300)
    // on ground that starts at (20, 100) centres it on (180, 200).
    const Rect ground = GetObject().CanvasRect();
    const Vec2 size = text->Size();
    text->transform.Place(Rect::Around(event.position - Vec2{ground.x, ground.y}, size));
    text.Show();
    // Without this, the timer of an earlier tap would hide the new mark too soon.
    StopAllRoutines();
    StartRoutine(HideText(text));
    GameManager::gm->RedrawBadge(RedPointType::Energy);
}

Routine Discovery::HideText(Widget text) {
    co_await Seconds(kMarkSeconds);
    if (text) text.Hide();
}

}  // namespace kelmora
