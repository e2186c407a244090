/*
 * Builds the result screen as a dimming veil with a panel over it, whose height follows its
 * content. The panel is a column that holds every part a result may need; CombatResult::Open then
 * shows those that apply. The child names here are the ones it looks up, except for "SubmitBtn",
 * which CombatSystem binds.
 */
#include "engine/ui/Image.h"
#include "screens/battle/combat/CombatResult.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

// A crest that lands on the panel's top edge.
Node AddVerdict(Node panel, std::string name, std::string_view crest, Color light) {
    // The panel is a column, so the crest must ignore its layout to sit on the edge instead of
    // taking a row. Both verdicts share this place, and Open shows one of them.
    const Node verdict = panel.Group(std::move(name)).With<IgnoreLayout>().Pin(Gravity::kTop, {0, -14});
    verdict.Picture("Glow", "UI/glow").Sized(380, 170).Tinted(light.WithAlpha(0.4f)).Glowing();
    verdict.Picture("Rays", "UI/rays").Sized(250, 250).Tinted(light.WithAlpha(0.4f)).Animated(Motion::Spin(18));
    verdict.Picture("Crest", crest).Animated(Motion::Land(0.05f));
    return verdict;
}

// Starts hidden and is shown for a result with an arena report. The panel is 368 - 2 * 20 = 328
// wide inside, so two sides of 140 leave 48 for the emblem of 40 between them.
void AddTeamInfo(Node panel) {
    const Node teams = panel.Group("TeamInfo").Sized(0, 110).Hidden();
    teams.Picture("Versus", "Icons/Panel/Warrior").Sized(40, 40).Pin(Gravity::kTop, {0, 12});
    for (const auto& [name, edge] : {std::pair{"Left", Gravity::kLeft}, std::pair{"Right", Gravity::kRight}}) {
        const Node side = teams.Group(name).Sized(140, 110).Pin(edge);
        side.Portrait("Portrait", 62).Pin(Gravity::kTop);
        side.Label("TeamName", {}, Theme::kBody.Centered().Plain()).At(0, 66, 140, 22);
        // The texts stack without a gap: the name from 66 to 88, the points from 88 to 110, the
        // full height of the side.
        side.Label("Integral", {}, Theme::kBody.Centered()).At(0, 88, 140, 22);
    }
}

void AddAward(Node panel) {
    // Fitted, so that the box grows with the number of awards in its grid.
    const Node award = panel.Well("Award").AsColumn(6, {8, 8, 8, 14}).Fitted();
    award.Label("AwardTitle", {}, Theme::kHeading.Centered()).Sized(0, 24);
    award.Group("Wrapper").AsGrid({56, 56}).Fitted().ItemSlot().Animated(Motion::Land(0.25f));
}

}  // namespace

void CombatResult::Build(Node root) {
    root.Fill().With<CombatResult>();
    // Added first, so that it dims the field but lies behind the panel.
    root.Group("Veil").Fill().With<Image>(Theme::kDimmer).Animated(Motion::FadeIn());

    const Node panel = root.Panel("Panel").Sized(368, 0).AsColumn(12, {20, 44, 20, 26}).Fitted();
    panel.Pin(Gravity::kCenter, {0, 24}).Animated(Motion::PopIn());
    AddVerdict(panel, "SuccessTitle", "Combat/Victory", Theme::kGold);
    // Defeat keeps the glow but goes without the rays.
    AddVerdict(panel, "FailTitle", "Combat/Defeat", Theme::kMist)["Rays"].Hide();

    panel.Label("CombatType", {}, Theme::kBody.Centered().Outlined()).Sized(0, 22);
    AddTeamInfo(panel);
    AddAward(panel);
    panel.Well("Motto").Sized(0, 84).Label("Text", {}, Theme::kHint.Sized(15).Centered()).Fill(8);

    const Node buttons = panel.Group("Buttons").Sized(0, 46).AsRow(8);
    // Three buttons fill the row exactly: 3 * 104 + 2 * 8 = 328. The row has no room for a fourth,
    // so "NextBtn" and "RetryBtn" are not meant to be offered together.
    const Vec2 size{104, Theme::kButtonSize.y};
    buttons.TextButton("DamageBtn", "统计").Sized(size);
    buttons.TextButton("SubmitBtn", "返回").Sized(size);
    buttons.TextButton("NextBtn", "下一关", Theme::kGoldButton).Sized(size);
    buttons.TextButton("RetryBtn", "再战", Theme::kGoldButton).Sized(size);
}

}  // namespace kelmora
