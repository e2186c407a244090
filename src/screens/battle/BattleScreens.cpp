/*
 * Makes the battle scenes and popups known to the engine, each by its own kScene or kTemplate and
 * its Build.
 */
#include "screens/battle/BattleScreens.h"

#include "screens/battle/Adventure.h"
#include "screens/battle/BattleArray.h"
#include "screens/battle/BattleArrayDesc.h"
#include "screens/battle/ChallengeAdditionPopup.h"
#include "screens/battle/ChallengePopup.h"
#include "screens/battle/MilestonePopup.h"
#include "screens/battle/StageDetailPopup.h"
#include "screens/battle/Tower.h"
#include "screens/battle/Trial.h"
#include "screens/battle/combat/CombatSystem.h"
#include "screens/battle/combat/DamageStat.h"
#include "screens/battle/combat/StatePopup.h"
#include "screens/shell/Registry.h"

namespace kelmora {

void RegisterBattleScreens(Engine& engine) {
    RegisterScenes<BattleArray, Adventure, Trial, Tower, CombatSystem>(engine);
    // MilestonePopup is absent because it has no template name of its own; its two subclasses
    // stand for it. CombatResult is absent too, being a part of the combat scene and not a popup.
    RegisterTemplates<BattleArrayDesc, StageDetailPopup, StageAwardPopup, TowerAwardPopup, ChallengePopup,
                      ChallengeAdditionPopup, DamageStat, StatePopup>(engine);
}

}  // namespace kelmora
