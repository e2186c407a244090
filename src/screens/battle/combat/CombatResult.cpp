/*
 * Turns a BattleResult into the result screen: verdict, awards or a motto, and the buttons that
 * apply. An arena report adds both teams with their change in points. The handlers keep a
 * reference to the battle, for the statistics, the next level or another try, but copy what they
 * need from the result, which need not outlive Open.
 */
#include "screens/battle/combat/CombatResult.h"

#include <fmt/format.h>

#include "screens/battle/combat/DamageStat.h"
#include "screens/battle/combat/TeamInfo.h"

namespace kelmora {
namespace {

// A gain needs its plus sign written out, while a loss brings its own minus: 5 gives a green +5,
// -3 a red -3. Zero counts as no gain and gives a red 0.
std::string IntegralText(int change) {
    return change > 0 ? fmt::format("积分<color=green>+{}</color>", change)
                      : fmt::format("积分<color=red>{}</color>", change);
}

void ShowDamageStat(const Battle& battle, bool won) {
    // A damaged save may have lost its leader, whose name heads the player's side.
    const auto leader = Player::Current().myHero.Leader();
    // The verdict is the player's, so the enemy's side gets its opposite.
    OpenPopup<DamageStat>().teams = {
        {leader ? leader->name : std::string(), won, battle.Statistics(BattleSide::Left)},
        {battle.GetEnemyTeamName(), !won, battle.Statistics(BattleSide::Right)},
    };
}

}  // namespace

void CombatResult::Open(Battle& battle, const BattleResult& result) {
    const bool won = result.successFlag;
    Self().Show();
    Child("SuccessTitle").Show(won);
    Child("FailTitle").Show(!won);
    Child("CombatType").SetText("当前战斗：" + EnumUtil::GetName(battle.Type()));
    // Set both ways, since the same screen can be opened again after a retry or a further level.
    Child("TeamInfo").Show(result.arenaReport.has_value());
    if (result.arenaReport) ShowIntegrals(battle, *result.arenaReport);
    ShowAwards(result);

    Child("DamageBtn").OnClick([&battle, won] { ShowDamageStat(battle, won); });
    // NextLevel can fail, and its outcome goes through Report; Retry has no outcome to report.
    Child("NextBtn").Show(result.offersNextLevel).OnClick([&battle] { Report(battle.NextLevel()); });
    Child("RetryBtn").Show(result.offersRetry).OnClick([&battle] { battle.Retry(); });
}

void CombatResult::ShowAwards(const BattleResult& result) {
    // The award box and the motto take turns: with no awards, the motto fills the place.
    const bool bare = result.awardList.empty();
    Child("Award").Show(!bare);
    // A defeat can carry a list too, which is then headed as a penalty.
    Child("AwardTitle").SetText(result.successFlag ? "奖励" : "惩罚");
    ShowItems(Child("Award/Wrapper"), result.awardList);
    Child("Motto").Show(bare).SetText(result.successFlag ? "以武会友，点到为止"
                                                         : "胜败乃修行常事\n提升弟子、调整阵容后再来");
}

void CombatResult::ShowIntegrals(const Battle& battle, const BattleInfo& report) const {
    const Widget teams = Child("TeamInfo");
    UpdateTeamInfo(teams, battle);
    // The source of the report is the left side, the player's; the target is the right side.
    teams["Left/Integral"].SetText(IntegralText(report.SourceChange()));
    teams["Right/Integral"].SetText(IntegralText(report.TargetChange()));
}

}  // namespace kelmora
