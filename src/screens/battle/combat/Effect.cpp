#include "screens/battle/combat/Effect.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Random.h"

namespace kelmora {
namespace {

constexpr float kFadeIn = 0.05f;
constexpr float kFloorSquash = 0.35f;

float Chance(float reach) {
    return IdRandom().Range(-reach, reach);
}

// Returns the second at which it is gone.
float AddMote(Node spot, const Spray& spray, float moment) {
    const EffectCourse& course = spray.course;
    const float start = std::max(0.0f, moment - course.lead);
    const float arrival = start + course.travel;
    const float end = arrival + course.linger;

    const Node track = spot.Group("Track").Rotated(Chance(course.waver));
    track->transform.position = course.from + Vec2{Chance(spray.style.spread), Chance(spray.style.spread / 2)};
    if (course.flat) track->transform.scale.y = kFloorSquash;

    const Node mote = track.Picture("Mote", spray.sprite).Tinted(spray.style.tint);
    mote.Sized(mote->transform.size * spray.style.scale)->transform.pivot = course.pivot;
    mote.Animated({AnimationClip("Fly", end)
                       .Default()
                       .Hold()
                       .Move("", {{start, {}}, {arrival, course.to - course.from}}, course.ease)
                       .Stretch("", {{start, course.fromScale}, {arrival, course.toScale}}, course.ease)
                       .Rotate("", {{start, course.heading}, {end, course.heading + course.spin}})
                       .Fade("", {{start, 0}, {start + kFadeIn, 1}, {arrival, 1}, {end, 0}})});
    return end;
}

float AddSpray(Node effect, const Spray& spray, Vec2 place, const EffectPlacement& placement) {
    const Node spot = effect.Group("Spot").CenterAt(place.x, place.y);
    if (placement.mirrored) spot.Mirrored();

    const SprayStyle& style = spray.style;
    const float step = style.over / static_cast<float>(std::max(1, style.count - 1));
    float end = 0;
    for (int index = 0; index < style.count; ++index) {
        end = AddMote(spot, spray, placement.strike + style.at + step * static_cast<float>(index));
    }
    return end;
}

}  // namespace

void ShowEffect(Node parent, std::span<const Spray> sprays, const EffectPlacement& placement) {
    const std::span<const Vec2> targets = placement.targets;
    if (targets.empty()) return;

    const Vec2 middle = std::accumulate(targets.begin(), targets.end(), Vec2{}) / static_cast<float>(targets.size());
    const Node effect = parent.Group("Effect").Fill();
    float end = 0;
    for (const Spray& spray : sprays) {
        for (const Vec2 place : spray.style.shared ? std::span(&middle, 1) : targets) {
            end = std::max(end, AddSpray(effect, spray, place, placement));
        }
    }
    effect->DestroyAfter(end);
}

}  // namespace kelmora
