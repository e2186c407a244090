// Another player's published team as every list draws it: the leader's look, the name with the leader's level, and
// the power. Names come from other players, so they show as typed.
#pragma once

#include <string>

#include "game/online/TeamDetail.h"
#include "screens/shell/kit/Widget.h"

namespace kelmora {

class Component;

// "云游子 <color=#00A400>35级</color>".
std::string NameLine(const UserBattleArray& team);
// "战力 12.3万".
std::string PowerLine(const UserBattleArray& team);

// Fills the row's "AvatarRound", "Name" and "Power".
void DrawTeam(Widget row, const UserBattleArray& team);

// Completes the team through `detail`, then opens the player detail on it.
void OpenUserDetail(TeamDetail& detail, Component& owner, const TeamPtr& team);

}  // namespace kelmora
