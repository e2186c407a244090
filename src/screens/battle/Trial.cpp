/*
 * Binds the four places: two lead to scenes, two open popups.
 */
#include "screens/battle/Trial.h"

#include "screens/battle/ChallengePopup.h"
#include "screens/economy/travel/TravelPopup.h"
#include "screens/shell/RedPointSystem.h"

namespace kelmora {

void Trial::Start() {
    // Each name is both the child to click and the scene to load, so the two must stay the same.
    for (const char* scene : {"Tower", "Arena"}) LinkToScene(Child(scene), scene);
    Child("Challenge").OnClick([] { OpenPopup<ChallengePopup>(); });
    Child("Travel").OnClick([] { OpenPopup<TravelPopup>(); });
    Player::Current().System<RedPointSystem>().Init();
}

}  // namespace kelmora
