/*
 * Redraws the unit's name, health and states ten times a second while the hero handle holds, then
 * closes the popup.
 */
#include "screens/battle/combat/StatePopup.h"

#include <fmt/format.h>

#include "game/model/StateUtil.h"

namespace kelmora {
namespace {

constexpr double kRefreshSeconds = 0.1;

}  // namespace

Routine StatePopup::Refresh() {
    // The handle is tested again after each wait, because BuildStateText dereferences it
    // unchecked.
    while (hero) {
        BuildStateText();
        co_await Seconds(kRefreshSeconds);
    }
    Dismiss();
}

void StatePopup::BuildStateText() const {
    const BattleUnit& unit = hero->Unit();
    Child("Name").SetText(unit.heroInfo->name);
    Child("Health").SetProgress(unit.Health(), unit.MaxHealth());
    Child("Health").SetText(fmt::format("{:.0f}/{:.0f}", unit.Health(), unit.MaxHealth()));

    // A newline goes before each state but the first, so empty text means exactly "no states" and
    // picks between "None" and "States".
    std::string text;
    for (const UnitState& held : unit.States()) {
        if (!text.empty()) text += '\n';
        text += StateUtil::BuildExistDesc(*held.state);
    }
    Child("None").Show(text.empty());
    Child("States").Show(!text.empty()).SetText(text);
}

}  // namespace kelmora
