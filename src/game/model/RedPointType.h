// The kinds of badge: the small red dots that tell the player something is waiting. A rule that changes what a badge
// watches names the badge by one of these.
#pragma once

#include "engine/core/Enum.h"

namespace kelmora {

KELMORA_ENUM(RedPointType, WelfareGoods, Chat, Email, Crafting, Alchemy, Recruite, Library, Shop, Hall, Invade,
             Achievement, Woodcutting, Hunting, Mining, Fishing, Herbalism, Arena, Travel, Tower, BattleArray, Stage,
             StageBatch, Energy, FairyStone);

}  // namespace kelmora
