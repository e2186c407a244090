// Who fights whom, as the battle's heading and the arena's result both show it.
#pragma once

#include "screens/shell/kit/Widget.h"

namespace kelmora {

class Battle;

// Fills the text "TeamName" and the avatar under each of the children "Left" and "Right".
void UpdateTeamInfo(Widget parent, const Battle& battle);

}  // namespace kelmora
