// The game's look in one place: lacquer panels, gold lines and cinnabar seals, and the ways text is set on them.
#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/Color.h"
#include "engine/ui/Layout.h"

namespace kelmora::Theme {

inline constexpr Color kInk = Color::Hex(0x0B151D);
inline constexpr Color kDimmer = kInk.WithAlpha(0.7f);
inline constexpr Color kOutline = Color::Hex(0x221A24);
inline constexpr Color kIvory = Color::Hex(0xFAF2E4);
inline constexpr Color kMist = Color::Hex(0x9DB5B8);
inline constexpr Color kGold = Color::Hex(0xD9B56A);
inline constexpr Color kPaleGold = Color::Hex(0xF6E3A8);
inline constexpr Color kCinnabar = Color::Hex(0xC8402F);
inline constexpr Color kJade = Color::Hex(0x48B096);
inline constexpr Color kGreen = Color::Hex(0x4BE05A);
inline constexpr Color kRed = Color::Hex(0xFF5557);
inline constexpr Color kBrown = Color::Hex(0x4A2610);

// The colour of a quality from 0 to 4.
Color QualityColor(int quality);

inline constexpr float kGap = 6;
inline constexpr float kPanelPadding = 20;
inline constexpr float kPanelTop = 34;  // where content begins under a title plaque
inline constexpr float kRowHeight = 66;
inline constexpr float kTabHeight = 36;
inline constexpr float kNavHeight = 62;
inline constexpr float kHeaderHeight = 70;
inline constexpr Vec2 kButtonSize{120, 42};
inline constexpr Vec2 kSmallButtonSize{76, 36};
inline constexpr Vec2 kSlotSize{62, 62};
inline constexpr Vec2 kCardSize{88, 120};

// How a label is set. Start from a named one: Theme::kBody.In(Theme::kGreen).Centered().
struct Font {
    float size = 15;
    Color color = kIvory;
    Vec2 alignment = Gravity::kLeft;
    bool bold = false;
    float outline = 0;
    Color outlineColor = kOutline;
    std::optional<Color> darkInkOutlineColor;
    bool plain = false;

private:
    // Above its callers, or clang cannot use them in a constant.
    template <class T>
    constexpr Font With(T Font::*member, T value) const {
        Font changed = *this;
        changed.*member = value;
        return changed;
    }

public:
    constexpr Font Sized(float value) const { return With(&Font::size, value); }
    constexpr Font In(Color value) const { return With(&Font::color, value); }
    constexpr Font Aligned(Vec2 gravity) const { return With(&Font::alignment, gravity); }
    constexpr Font Centered() const { return Aligned(Gravity::kCenter); }
    constexpr Font Right() const { return Aligned(Gravity::kRight); }
    constexpr Font Bold() const { return With(&Font::bold, true); }
    // For text over art.
    constexpr Font Outlined(Color edge = kOutline) const {
        return With(&Font::outline, 1.5f).With(&Font::outlineColor, edge);
    }
    // Rings dark characters in ivory instead, since 木, 火 and 土 are lost on their dark outline.
    constexpr Font IvoryAroundDarkInk() const { return With(&Font::darkInkOutlineColor, std::optional(kIvory)); }
    // For what another player wrote: no tag in it takes effect.
    constexpr Font Plain() const { return With(&Font::plain, true); }
};

inline constexpr Font kTitle = Font{20, Color::Hex(0xFFF3D0)}.Centered().Outlined(Color::Hex(0x5C1410));
inline constexpr Font kHeading{17, kPaleGold};
inline constexpr Font kBody{15};
inline constexpr Font kSmall{13};
inline constexpr Font kHint{13, kMist};
inline constexpr Font kCaption = Font{13}.Centered().Outlined();         // under an icon, over art
inline constexpr Font kTiny = Font{11}.Outlined().IvoryAroundDarkInk();  // in the corner of a slot

struct ButtonLook {
    std::string_view sprite;
    Color label;
};

// One gold button to a panel or row: the thing the player came to do.
inline constexpr ButtonLook kGoldButton{"UI/btn_gold", kBrown};
inline constexpr ButtonLook kJadeButton{"UI/btn_jade", kIvory};
inline constexpr ButtonLook kRedButton{"UI/btn_red", kIvory};

}  // namespace kelmora::Theme
