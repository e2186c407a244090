/*
 * Hands the guide scene and the achievement popup to the engine in one call.
 */
#include "screens/goals/GoalsScreens.h"

#include "screens/goals/AchievementPopup.h"
#include "screens/goals/GuideView.h"
#include "screens/shell/Registry.h"

namespace kelmora {

void RegisterGoalsScreens(Engine& engine) {
    RegisterScenes<GuideView>(engine);
    RegisterTemplates<AchievementPopup>(engine);
}

}  // namespace kelmora
