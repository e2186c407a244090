/*
 * Writes out the bonuses of a team once, in Start, so the opener must set `team` before Start
 * runs. The summary and the rows come from the same tables in BattleArrayAddition, with one row
 * for each element and a last one for five different elements.
 */
#include "screens/battle/BattleArrayDesc.h"

#include <fmt/format.h>

#include "game/foundation/UtilText.h"

namespace kelmora {
namespace {

using namespace BattleArrayAddition;

std::string BonusText(StateType type, float value) {
    return fmt::format("{}+<color=#00A400>{}</color> ", EnumUtil::GetName(type), Util::FormatNum(value, true));
}

}  // namespace

void BattleArrayDesc::Start() {
    std::string current = "当前阵容加成：";
    for (const TeamBonus& bonus : Get(team)) current += BonusText(bonus.type, bonus.value);
    Child("Current").SetText(current);
    Child("None").Show(Get(team).empty());

    RemoveAllObj(Child("TipWrapper"));
    for (const ElementBonus& bonus : additionTypes) AddElement(bonus);
    AddFiveElements();
}

void BattleArrayDesc::AddElement(const ElementBonus& bonus) {
    const std::string name = EnumUtil::GetName(bonus.element);
    // Heroes of the element All count towards every element's row.
    const int heroes = CountElement(team, bonus.element) + CountElement(team, FiveElement::All);
    const Widget lines = AddRow(Util::Colored(name + "灵阵", Util::GetFiveElementColor(bonus.element)),
                                fmt::format("UI/element_{}", EnumName(bonus.element)), heroes >= kFewestHeroes);

    for (int needed = kFewestHeroes; const float value : additionVals) {
        std::string text = fmt::format("上阵<color=#00A400>{}</color>个{}灵根弟子 ", needed, name);
        for (const StateType type : bonus.types) text += BonusText(type, value);
        // Equality marks only the tier that is reached, not the lower ones, whereas the row's seal
        // shows from kFewestHeroes upwards. The increment moves on to the next tier.
        GetObj(lines).SetText(text).SetSelected(heroes == needed++);
    }
}

void BattleArrayDesc::AddFiveElements() {
    std::string text = "上阵<color=#00A400>5</color>个不同灵根弟子 ";
    // This row promises the first bonus type of each element at the lowest tier's value.
    for (const ElementBonus& bonus : additionTypes) text += BonusText(bonus.types.front(), additionVals.front());

    const bool active = HasFiveElements(team);
    GetObj(AddRow("五灵阵", "Formation/Elements", active)).SetText(text).SetSelected(active);
}

Widget BattleArrayDesc::AddRow(std::string title, std::string_view icon, bool active) {
    const Widget row = GetObj(Child("TipWrapper"));
    row["Icon"].SetSprite(icon);
    row["Title"].SetText(std::move(title));
    row["Active"].Show(active);
    // Emptied before the caller adds lines, so that none are left over.
    RemoveAllObj(row["TipList"]);
    return row["TipList"];
}

}  // namespace kelmora
