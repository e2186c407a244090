#include "screens/battle/combat/DamageStat.h"

#include "game/foundation/UtilText.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {

void DamageStat::Start() {
    ShowRows(Child("Blocks"), teams, [this](Widget block, const Team& team) { InitStat(block, team); });
}

void DamageStat::InitStat(Widget block, const Team& team) {
    DamageFigures totals;
    for (const HeroFigures& hero : team.heroes) {
        for (const Column& column : kColumns) totals.*column.figure += hero.figures.*column.figure;
    }

    block["TeamName"].SetText(team.name);  // a plain label, so another player's name shows as typed
    block["Win"].Show(team.won);
    block["Lose"].Show(!team.won);
    ShowRows(block["StatArea"], team.heroes, [&](Widget row, const HeroFigures& hero) {
        row["Avatar"].As<InventoryItemSlot>().SetItem(BuildItem(hero.heroInfo));
        ShowRows(row["List"], kColumns, [&](Widget bar, const Column& column) {
            const float figure = hero.figures.*column.figure;
            const float total = totals.*column.figure;
            bar.SetProgress(figure, total);
            bar["Fill"].SetImageColor(column.color);
            bar["Num"].SetText(Util::FormatNum(figure));
            bar["Progress"].SetText(total > 0 ? Util::FormatNum(figure / total, true) : "0%");
        });
    });
}

}  // namespace kelmora
