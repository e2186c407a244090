#include "screens/battle/combat/FloatingText.h"

#include <algorithm>

#include "engine/ui/Text.h"

namespace kelmora {
namespace {

constexpr float kSeconds = 0.8f;
// Steady and quick enough that texts in a row do not touch.
constexpr Vec2 kRise{0, -96};
constexpr float kEdgeMargin = 4;

constexpr Theme::Font kNumber = Theme::Font{20, kWhite}.Centered().Bold().Outlined().Plain();
constexpr Theme::Font kWord = kNumber.Sized(17);
constexpr Color kGiltTop = Color::Hex(0xFFF6C0);
constexpr Color kGiltBottom = Color::Hex(0xFFA52E);

const AnimationSet& Float() {
    static const AnimationSet clips{AnimationClip("Float", kSeconds)
                                        .Default()
                                        .Hold()
                                        .Scale("", {{0, 1.4f}, {0.1f, 1}})
                                        .Move("", {{0, {}}, {kSeconds, kRise}}, Ease::Linear)
                                        .Fade("", {{kSeconds * 0.65f, 1}, {kSeconds, 0}})};
    return clips;
}

}  // namespace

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

void ShowFloatingText(Node parent, Vec2 feet, std::string text, const FloatingStyle& style) {
    const Node label = parent.Label("DynamicNum", std::move(text), style.font).Animated(Float());
    if (style.gilded) label.As<Text>().SetGradient(kGiltTop, kGiltBottom);

    const float reach = std::min(label->transform.size.x / 2 + kEdgeMargin, kCanvasSize.x / 2);
    label.CenterAt(std::clamp(feet.x, reach, kCanvasSize.x - reach), feet.y - style.height);
    label->DestroyAfter(kSeconds);
}

}  // namespace kelmora
