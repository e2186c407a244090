/*
 * Fills the panel shown between two waves from the battle and ties its buttons to the ways on. The
 * player goes on with the survivors, picks another team in the formation popup, or concedes once
 * nobody is left standing.
 */
#include "screens/battle/combat/InvadePause.h"

#include <fmt/format.h>

#include "game/foundation/UtilText.h"
#include "screens/battle/BattleArray.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {

void InvadePause::Open(Battle& battle) {
    Self().Show();
    ShowRows(Child("TeamWrapper"), battle.Team(BattleSide::Left), [](Widget row, const BattleUnit* unit) {
        row.As<InventoryItemSlot>().SetItem(BuildItem(unit->heroInfo));
        row["DeadFlag"].Show(unit->IsDead());
        row["Slider"].SetProgress(unit->Health(), unit->MaxHealth());
    });

    // Decides which button shows: with survivors the one to go on, without them the one to
    // surrender. Changing the formation is offered either way.
    const bool standing = battle.HasSurvivors();
    Child("Situation").SetText(standing ? "来犯之敌尚未退去，可换人再战" : "守阵弟子皆已倒下，请另派弟子迎敌");
    Child("BattleArrayBtn").OnClick([this, &battle] { OpenBattleArray(battle); });
    Child("NextBtn").Show(standing).OnClick([&battle] { battle.NextInvadeCombat(battle.Survivors()); });
    Child("FailBtn")
        .Show(!standing)
        .SetText(fmt::format("认输(-{}灵石)", Util::FormatNum(static_cast<float>(battle.InvadeStake()))))
        .OnClick([&battle] { battle.InvadeFail(); });
}

// The popup's team, rules and submit action are all set before it is shown, and anew at each
// opening, so they match the battle as it stands then.
void InvadePause::OpenBattleArray(Battle& battle) const {
    auto& formation = battleArrayPopup_.As<BattleArray>();
    formation.myTeam = battle.Survivors();
    formation.checkDead = [&battle](const HeroInfo& hero) { return battle.HasFallen(hero); };
    // Takes the list by value, so the sorting works on the popup's copy and hands that back.
    formation.sort = [&battle](BattleArray::Heroes heroes) {
        battle.SortReserves(heroes);
        return heroes;
    };
    formation.submitAction = [&battle](const HeroTeam& team) { battle.NextInvadeCombat(team); };
    battleArrayPopup_.Show();
}

}  // namespace kelmora
