// A battle effect as data: a few sprays, each of which sends copies of one sprite along one course.
//
//     constexpr Spray kSwordRain[] = {{"Effect/Sword", kDive, {.count = 5, .over = 0.5f, .spread = 20}}};
//
// Effects are written for a caster on the left. They only show; the rules never wait for one.
#pragma once

#include <span>
#include <string_view>

#include "engine/ui/Ease.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {

// How one sprite moves. Places are measured from the feet of its target.
struct EffectCourse {
    Vec2 from{};
    Vec2 to{};
    Vec2 fromScale{1, 1};
    Vec2 toScale{1, 1};
    float heading = 0;  // degrees
    float spin = 0;     // degrees turned on the way
    float lead = 0;     // how long before its moment it sets out
    float travel = 0.3f;
    float linger = 0.2f;  // it fades meanwhile
    Ease ease = Ease::Out;
    Vec2 pivot = Gravity::kCenter;
    float waver = 0;    // the course turns about its start by chance, up to so many degrees either way
    bool flat = false;  // lies on the floor
};

struct SprayStyle {
    int count = 1;   // at each target
    float at = 0;    // the moment of the first, in seconds from the strike
    float over = 0;  // from there to the moment of the last
    float spread = 0;
    float scale = 1;
    Color tint{};
    bool shared = false;  // once, amid all the targets
};

struct Spray {
    std::string_view sprite;
    EffectCourse course;
    SprayStyle style{};
};

struct EffectPlacement {
    std::span<const Vec2> targets;  // where they stand, from the top left corner of the effect's parent
    bool mirrored = false;
    float strike = 0;  // in seconds from now
};

// The effect removes itself when it has played.
void ShowEffect(Node parent, std::span<const Spray> sprays, const EffectPlacement& placement);

}  // namespace kelmora
