/*
 * Lists the hero's talent states, one row each with short name, full name and description, and
 * shows the Empty mark when there are none.
 */
#include "game/model/StateUtil.h"
#include "screens/heroes/panel/HeroSections.h"

namespace kelmora {

void TalentStateTab::Draw() {
    const StateList& states = Hero().talentStates;
    ShowRows(Child("Content"), states, [](Widget row, const std::shared_ptr<State>& state) {
        row["Glyph"].SetText(std::string(EnumUtil::GetShortName(state->type)));
        row["Name"].SetText(std::string(EnumUtil::GetName(state->type)));
        row["Desc"].SetText(StateUtil::BuildInnateDesc(*state));
    });
    Child("Empty").Show(states.empty());
}

}  // namespace kelmora
