/*
 * Moves a backdrop's parts: clouds and cranes drift, a texture scrolls with the clock, and a large
 * map follows a drag within its limits.
 */
#include "screens/shell/widgets/Scenery.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"

namespace kelmora {
namespace {

Node AddDrifter(Node parent, std::string name, Vec2 center, float scale, Vec2 reach, float period) {
    const Node drifter = parent.Picture(name, "Scenery/" + name).CenterAt(center.x, center.y).Scaled(std::abs(scale));
    if (scale < 0) drifter.Mirrored();
    // Stretches the period by a factor that depends on the centre: for a cloud at (112, 345) the
    // sum 457 leaves 2 after division by 7, so its period is 8 * (1 + 2/14), about 9.1.
    const float ownPace = 1 + std::fmod(center.x + center.y, 7.0f) / 14;
    return drifter.Animated(Motion::Drift(reach, period * ownPace));
}

}  // namespace

Node AddCloud(Node parent, Vec2 center, float scale, Color tint) {
    return AddDrifter(parent, "Cloud", center, scale, {10, 0}, 8).Tinted(tint);
}

Node AddCrane(Node parent, Vec2 center, float scale) {
    return AddDrifter(parent, "Crane", center, scale, {3, -4}, 3.5f);
}

void UVscroll::Update() {
    const double time = Engine::Current().Time();
    // Wrapped while still a double, so the float keeps its precision however long the game runs.
    const auto offset = [time](float speed) { return static_cast<float>(std::fmod(time * speed, 1.0)); };
    GetObject().Require<Image>().textureOffset = {offset(scrollSpeed_.x), offset(scrollSpeed_.y)};
}

void MapMovement::OnDrag(const PointerEvent& event) {
    // Half of what overhangs the canvas: an object 200 wider may move 100 either way, and one no
    // wider is held at 0.
    const Vec2 slack = (GetObject().Size() - kCanvasSize) / 2;
    const auto held = [](float value, float limit) { return limit > 0 ? std::clamp(value, -limit, limit) : 0; };
    Vec2& position = GetObject().transform.position;
    position = {held(position.x + event.delta.x, slack.x), held(position.y + event.delta.y, slack.y)};
}

}  // namespace kelmora
