// The talents that answer an event of the battle. The other three kinds are read by the rules that they bend: the
// normal-attack talent by the attack, and the lock on health and shared damage by the blow.
#pragma once

#include "game/battle/fight/Battlefield.h"

namespace kelmora::TalentUtil {

// Sets off the unit's talents that wait for this event, in their order. Two of a kind each act with their own values.
void Exec(Battlefield& field, BattleUnit& unit, TalentEmitType emitType);

}  // namespace kelmora::TalentUtil
