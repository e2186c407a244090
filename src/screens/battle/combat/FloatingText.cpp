#include "screens/battle/combat/FloatingText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace kelmora {
namespace {

// Steady, so that two texts on their way keep the distance at which they set out; and quick enough that a text of a
// figure 150 ms after another has room below it.
constexpr Vec2 kRise{0, -128};
constexpr float kPop = 1.2f;
constexpr double kPopSeconds = 0.1;
constexpr double kFadeFrom = kFloatingSeconds * 0.65;
constexpr float kEdgeMargin = 4;
constexpr float kGap = 3;  // between two texts

// How finely a course is put off and moved, and what each costs: a text a tenth of a second late is as far from what
// caused it as one 12 units higher or lower.
constexpr double kDelayStep = 0.01;
constexpr float kLiftStep = 6;
constexpr float kLiftPerSecond = 120;

constexpr Theme::Font kNumber = Theme::Font{20, kWhite}.Centered().Bold().Outlined().Plain();
constexpr Theme::Font kWord = kNumber.Sized(17);
constexpr Color kGiltTop = Color::Hex(0xFFF6C0);
constexpr Color kGiltBottom = Color::Hex(0xFFA52E);

// Draws its label where its course has it at the frame's engine time.
class FloatingLabel final : public Posed {
public:
    explicit FloatingLabel(const FloatingCourse& course) : course_(course) { pose = course.PoseAt(Now()); }

    bool HasAppeared() const { return course_.time <= Now(); }

private:
    static double Now() { return Engine::Current().Time(); }
    void Awake() override { SetUpdating(true); }
    void Update() override { pose = course_.PoseAt(Now()); }

    FloatingCourse course_;
};

// Whether the two meet at any moment of their common flight. Both rise alike, so the gap between their centres stays
// as it is while they fly together, and neither ever grows: their boxes are at their largest as the later one appears,
// and if they do not meet then, they never do.
bool Meet(const FloatingCourse& one, const FloatingCourse& other) {
    const double from = std::max(one.time, other.time);
    if (from >= std::min(one.time, other.time) + kFloatingSeconds) return false;
    const auto a = one.BoxAt(from);
    const auto b = other.BoxAt(from);
    return a && b && a->Grown(kGap).Overlaps(*b);
}

// The ways a text may be put off and moved up or down, cheapest first; of two that cost as much, the sooner. A lift
// clears the texts that start with it, a drop the ones of its figure that went up just before.
struct Detour {
    double delay = 0;
    float lift = 0;
};

const std::vector<Detour>& Detours() {
    static const std::vector<Detour> detours = [] {
        std::vector<Detour> all;
        const auto steps = static_cast<int>(std::lround(kLongestTextDelay / kDelayStep));
        for (int step = 0; step <= steps; ++step) {
            for (float lift = -kDeepestTextDrop; lift <= kHighestTextLift; lift += kLiftStep) {
                all.push_back({step * kDelayStep, lift});
            }
        }
        std::ranges::stable_sort(all, {}, [](const Detour& detour) {
            return std::lround((detour.delay * kLiftPerSecond + std::abs(detour.lift)) * 1000);
        });
        return all;
    }();
    return detours;
}

// The start moved so that the text, however large its pop and however high its rise, keeps inside the canvas.
Vec2 Inside(Vec2 start, Vec2 size) {
    const Vec2 reach = size * (kPop / 2) + Vec2{kEdgeMargin, kEdgeMargin};
    const float x =
        reach.x * 2 >= kCanvasSize.x ? kCanvasSize.x / 2 : std::clamp(start.x, reach.x, kCanvasSize.x - reach.x);
    const float highest = std::max(reach.y, size.y / 2 + kEdgeMargin - kRise.y);
    return {x, std::clamp(start.y, highest, std::max(highest, kCanvasSize.y - reach.y))};
}

}  // namespace

Pose FloatingCourse::PoseAt(double now) const {
    const double age = now - time;
    if (age < 0 || age >= kFloatingSeconds) return {.tint = kWhite.WithAlpha(0)};
    const auto share = [](double part, double whole) { return static_cast<float>(part / whole); };
    const float popped = age < kPopSeconds ? 1 - (1 - share(age, kPopSeconds)) * (1 - share(age, kPopSeconds)) : 1;
    const float opacity = age < kFadeFrom ? 1 : 1 - share(age - kFadeFrom, kFloatingSeconds - kFadeFrom);
    const float scale = kPop + (1 - kPop) * popped;
    return {.offset = kRise * share(age, kFloatingSeconds), .scale = {scale, scale}, .tint = kWhite.WithAlpha(opacity)};
}

std::optional<Rect> FloatingCourse::BoxAt(double now) const {
    const double age = now - time;
    if (age < 0 || age >= kFloatingSeconds) return std::nullopt;
    const Pose pose = PoseAt(now);
    return Rect::Around(start + pose.offset, size * pose.scale);
}

FloatingCourse PlanFloatingText(int owner, Vec2 start, Vec2 size, double now, std::span<const FloatingCourse> flying) {
    FloatingCourse course{.owner = owner, .start = Inside(start, size), .size = size, .time = now};
    for (const FloatingCourse& other : flying) {
        if (other.owner == owner) course.time = std::max(course.time, other.time + kFloatingTextSpacing);
    }
    const double earliest = course.time;
    const double latest = std::max(now + kLongestTextDelay, earliest);
    const Vec2 wanted = course.start;
    const auto meets = [&course](const FloatingCourse& other) { return Meet(course, other); };
    for (const Detour& detour : Detours()) {
        course.time = earliest + detour.delay;
        if (course.time > latest + kDelayStep / 2) continue;
        course.start = Inside(wanted - Vec2{0, detour.lift}, size);
        if (std::ranges::none_of(flying, meets)) return course;
    }

    // Where every way meets another, it comes in its turn, as clear of the others as a move makes it.
    course.time = earliest;
    std::ptrdiff_t fewest = std::numeric_limits<std::ptrdiff_t>::max();
    Vec2 best = wanted;
    for (const Detour& detour : Detours()) {
        if (detour.delay > 0) continue;
        course.start = Inside(wanted - Vec2{0, detour.lift}, size);
        if (const auto met = std::ranges::count_if(flying, meets); met < fewest) {
            fewest = met;
            best = course.start;
        }
    }
    course.start = best;
    return course;
}

FloatingStyle FloatingStyle::Of(BattleText kind) {
    switch (kind) {
        case BattleText::Notice: return {.font = kWord, .gilded = true};
        case BattleText::Blocked: return {.font = kWord};
        case BattleText::Gain: return {.font = kWord.In(Color::Hex(0x00FF00))};
        case BattleText::Loss: return {.font = kWord.In(Color::Hex(0xFF0000)).Outlined(Theme::kIvory)};
        case BattleText::Absorbed: return {.font = kWord.In(Color::Hex(0x00FFFF))};
        case BattleText::State: break;
    }
    return {.font = Theme::kCaption.Sized(14).Bold(), .height = 32};
}

FloatingStyle FloatingStyle::OfHit(bool critical) {
    if (!critical) return {.font = kNumber};
    return {.font = kNumber.Sized(24).Outlined(Color::Hex(0x7A1A10)), .gilded = true};
}

Node AddFloatingText(Node parent, std::string text, const FloatingStyle& style) {
    const Node label = parent.Label("DynamicNum", std::move(text), style.font);
    if (style.gilded) label.As<Text>().SetGradient(kGiltTop, kGiltBottom);
    return label;
}

void Fly(Node label, const FloatingCourse& course) {
    label.CenterAt(course.start.x, course.start.y).With<FloatingLabel>(course);
    label->DestroyAfter(course.time + kFloatingSeconds - Engine::Current().Time());
}

void DropWaitingTexts(Node parent) {
    for (Object& label : parent->Children()) {
        if (const auto* floating = label.GetComponent<FloatingLabel>(); floating && !floating->HasAppeared()) {
            label.Destroy();
        }
    }
}

}  // namespace kelmora
