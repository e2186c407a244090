#include "screens/battle/combat/FloatingText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace kelmora {
namespace {

// Steady, so that two texts on their way keep the distance at which they set out.
constexpr Vec2 kRise{0, -96};
constexpr float kPop = 1.4f;
constexpr double kPopSeconds = 0.1;
constexpr double kFadeFrom = kFloatingSeconds * 0.65;
constexpr float kEdgeMargin = 4;
constexpr float kGap = 3;  // between two texts

// How finely a course is put off, and tested against another. Between two tests both texts rise alike and neither
// grows, so a test at each start and every step after it misses no meeting.
constexpr double kDelayStep = 0.01;
constexpr double kSampleStep = 0.02;
// Beyond this a text would no longer belong to what caused it. It comes then, even if it must touch another.
constexpr double kLongestDelay = 2.5;
constexpr float kLifts[] = {0, 6, 12, 18, 24, 30, 36, 42, 48, 54, 60, 66, 72, 78, 84, 90, 96, 102, 108};

constexpr Theme::Font kNumber = Theme::Font{20, kWhite}.Centered().Bold().Outlined().Plain();
constexpr Theme::Font kWord = kNumber.Sized(17);
constexpr Color kGiltTop = Color::Hex(0xFFF6C0);
constexpr Color kGiltBottom = Color::Hex(0xFFA52E);

// Draws its label where its course has it at the frame's engine time.
class FloatingLabel final : public Posed {
public:
    explicit FloatingLabel(const FloatingCourse& course) : course_(course) { pose = course.PoseAt(Now()); }

private:
    static double Now() { return Engine::Current().Time(); }
    void Awake() override { SetUpdating(true); }
    void Update() override { pose = course_.PoseAt(Now()); }

    FloatingCourse course_;
};

// Whether the two meet at any moment of their common flight.
bool Meet(const FloatingCourse& one, const FloatingCourse& other) {
    const double from = std::max(one.time, other.time);
    const double until = std::min(one.time, other.time) + kFloatingSeconds;
    // Both rise straight up: side by side, they never meet.
    if (std::abs(one.start.x - other.start.x) >= (one.size.x + other.size.x) * kPop / 2 + kGap) return false;
    for (double now = from; now < until; now += kSampleStep) {
        const auto a = one.BoxAt(now);
        const auto b = other.BoxAt(now);
        if (a && b && a->Grown(kGap).Overlaps(*b)) return true;
    }
    return false;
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
        if (other.owner == owner) course.time = std::max(course.time, other.time);
    }
    const double latest = course.time + kLongestDelay;
    const Vec2 wanted = course.start;
    const auto meetsAny = [&] {
        return std::ranges::any_of(flying, [&](const FloatingCourse& other) { return Meet(course, other); });
    };
    for (; course.time < latest; course.time += kDelayStep) {
        for (const float lift : kLifts) {
            course.start = Inside(wanted - Vec2{0, lift}, size);
            if (!meetsAny()) return course;
        }
    }
    course.start = wanted;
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

}  // namespace kelmora
