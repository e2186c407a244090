// The strip that shows a live skill's level and experience, in the gathering screen and in the workshop.
#pragma once

#include "game/foundation/Enums.h"
#include "screens/shell/theme/Node.h"

namespace kelmora::LiveSkillLevel {

std::string IconOf(LiveSkillType type);

// "LevelInfo", with the button "Help" at its end.
Node AddTo(Node parent);
void Draw(Widget levelInfo, LiveSkillType type);
// Only the experience, on any bar.
void DrawExp(Widget bar, LiveSkillType type);

}  // namespace kelmora::LiveSkillLevel
