/*
 * Builds the node tree of one figure: auras, avatar, and the overhead strip with health bar,
 * element, badges and disabling mark. Hero and HealthBar find these children by name and fill
 * them, so the names here and in their code must agree.
 */
#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "screens/battle/combat/Hero.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

constexpr Vec2 kSize{66, 88};

void AddGauge(Node bar, std::string name, std::string_view sprite) {
    const Node gauge = bar.Group(std::move(name)).Fill(1);
    gauge.With<Slider>(*gauge.Picture("Fill", sprite).Fill());
}

void AddOverhead(Node root, const BattleUnit& unit) {
    const Node overhead = root.Group("Overhead").Sized(kSize.x, 12).Pin(Gravity::kTop, {0, -11});
    // Scaled, the bar is 84 * 0.64 = 53.8 units wide; centred at 39 it ends at 65.9, just inside
    // the 66 of the strip.
    const Node bar = overhead.Picture("HealthBar", "UI/bar_track").Sized(84, 14).Scaled(0.64f).With<HealthBar>();
    bar.CenterAt(39, 6);
    // The trail is at least as long as the health, so it goes in first; on top it would hide the
    // health.
    AddGauge(bar, "Trail", "UI/bar_white");
    AddGauge(bar, "Health", unit.side == BattleSide::Left ? "UI/bar_green" : "UI/bar_red");
    overhead.Picture("Element", fmt::format("UI/element_{}", EnumName(unit.heroInfo->fiveElement)))
        .Sized(18, 18)
        .CenterAt(7, 6);

    // Four badges fit in a row: 4 * 19 + 3 * 1 = 79 of 82 units.
    const Node badges = overhead.Group("StateWrapper").At(-8, -44, 82, 42).AsGrid({19, 14}, {1, 1}, Gravity::kBottom);
    const Node badge = badges.Picture("Badge", "UI/box");
    badge.Label("Arrow", {}, Theme::kSmall.Sized(9).Centered()).At(-2, 0, 12, 14);
    badge.Label("Name", {}, Theme::kSmall.Sized(11).Centered()).At(5, -1, 14, 16);

    const Node disabled = overhead.Group("State").Sized(26, 26).CenterAt(60, 28).Animated(Motion::Pulse(1.2f, 0.8f));
    disabled.Picture("Ring", "Effect/Ring").Fill(-4).Tinted(Theme::kRed).Animated(Motion::Spin(2));
    disabled.Label("Text", {}, Theme::kTitle.Sized(16)).Fill();
}

}  // namespace

void Hero::Build(Node root, const BattleUnit& unit) {
    root.Sized(kSize).Clickable().As<Button>().pressedScale = 1;
    // Hero::Feet returns the object's canvas position, which is the point between the feet only
    // with this pivot.
    root->transform.pivot = Gravity::kBottom;

    root.Picture("Invincible", "UI/rays").Sized(140, 140).Tinted(Theme::kPaleGold).Animated(Motion::Spin(5));
    root.Figure("Figure", kSize.y);
    root.Picture("Shield", "Effect/Shield").Sized(92, 92).Tinted(Theme::kPaleGold).Animated(Motion::Pulse(1.05f, 1.4f));
    AddOverhead(root, unit);
    // Comes after the children, which Hero::Awake looks up. The component keeps a reference to
    // `unit`, not a copy.
    root.With<Hero>(unit);
}

}  // namespace kelmora
