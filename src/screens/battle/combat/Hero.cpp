/*
 * Draws a battle unit's current state into the named children of its figure. Awake sets what stays
 * the same, such as avatar, weapon and facing, and then calls UpdateView, which reads the rest
 * from the unit. Nothing here watches the unit, so UpdateView has to be called again after a
 * change. Only the health bar runs by itself, frame by frame, until its trail has caught up.
 */
#include "screens/battle/combat/Hero.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Appearance.h"
#include "screens/battle/combat/StatePopup.h"
#include "screens/shell/theme/Theme.h"

namespace kelmora {
namespace {

constexpr float kTrailPace = 5;  // the share of the gap that it closes in a second
constexpr float kTrailTolerance = 0.002f;
constexpr float kFallenOpacity = 0.55f;

constexpr Color kBuffBadge = Color::Hex(0x1F8A4C);

struct Badge {
    std::string name;
    bool isBuff;

    bool operator==(const Badge&) const = default;
};

bool Disables(StateType type) {
    return type == StateType::Stun || type == StateType::Paralysis || type == StateType::Confusion;
}

}  // namespace

// After a loss from 1.0 to 0.6 the trail stays at 1.0 and Update closes the gap; after a gain, or
// at the first call, it jumps up with the health, so it is never shorter than the bar.
void HealthBar::Show(float share) {
    share_ = share;
    trail_ = std::max(trail_, share);
    Child("Health").SetProgress(share_, 1);
    SetUpdating(true);
}

void HealthBar::Update() {
    // A frame of 0.02 s closes a tenth of the gap, as from 1.0 to 0.96 above a health of 0.6. The
    // cap keeps a frame longer than 0.2 s from carrying the trail past the health.
    trail_ += (share_ - trail_) * std::min(1.0f, kTrailPace * Engine::Current().DeltaTime());
    // Each step closes just a share of the gap, so without this snap the updates would go on long
    // after the eye sees no change.
    if (trail_ - share_ < kTrailTolerance) {
        trail_ = share_;
        SetUpdating(false);
    }
    Child("Trail").SetProgress(trail_, 1);
}

void Hero::Awake() {
    Figure().SetAvatar(unit_.heroInfo->avatar);
    Figure().HoldWeapon(unit_.heroInfo->type);
    Figure().SetFacing(unit_.side == BattleSide::Left ? Facing::Right : Facing::Left);
    Self().OnClick([this] { OpenPopup<StatePopup>().hero = *this; });
    UpdateView();
}

void Hero::UpdateView() {
    const bool standing = !unit_.IsDead();
    Figure().SetBool("IsDead", !standing);
    SetOpacity(*Child("Figure"), standing ? 1 : kFallenOpacity);
    Child("Shield").Show(standing && unit_.IsShielded());
    Child("Invincible").Show(standing && unit_.IsInvincible());
    Child("Overhead").Show(standing);
    Child("HealthBar").As<HealthBar>().Show(unit_.HealthRatio());
    UpdateStateView();
}

void Hero::UpdateStateView() {
    std::vector<Badge> badges;
    std::string disabled;
    for (const UnitState& held : unit_.States()) {
        const Badge badge{EnumUtil::GetShortName(held.state->type), held.state->isBuff};
        if (Disables(held.state->type)) disabled = badge.name;
        // Several states with the same short name and kind share one badge. The mark set above
        // names the last disabling state in the unit's list.
        if (std::ranges::count(badges, badge) == 0) badges.push_back(badge);
    }

    Child("State").Show(!disabled.empty()).SetText(disabled);
    ShowRows(Child("StateWrapper"), badges, [](Widget row, const Badge& badge) {
        row.SetImageColor(badge.isBuff ? kBuffBadge : Theme::kCinnabar);
        row["Arrow"].SetText(badge.isBuff ? "↑" : "↓");
        row["Name"].SetText(badge.name);
    });
}

}  // namespace kelmora
