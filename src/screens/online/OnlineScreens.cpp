/*
 * Makes the online scenes and popups known to the engine, so that they can be opened later by type
 * or by scene name.
 */
#include "screens/online/OnlineScreens.h"

#include "screens/online/Arena.h"
#include "screens/online/EmailPopup.h"
#include "screens/online/GiftCodePopup.h"
#include "screens/online/Login.h"
#include "screens/online/RankPopup.h"
#include "screens/online/Roles.h"
#include "screens/online/SettingPopup.h"
#include "screens/online/UserDetailPopup.h"
#include "screens/shell/Registry.h"

namespace kelmora {

void RegisterOnlineScreens(Engine& engine) {
    // The one scene without a manager: loading it ends the session.
    engine.RegisterScene(Login::kScene, Login::Build);
    RegisterScenes<Roles>(engine);
    RegisterTemplates<SettingPopup, GiftCodePopup>(engine);
    RegisterScenes<Arena>(engine);
    // EmailDetail needs an entry of its own because the mail list opens it as a separate popup.
    // ChatPopup has none: its AddTo builds it straight onto a canvas.
    RegisterTemplates<EmailPopup, EmailDetail, RankPopup, UserDetailPopup>(engine);
}

}  // namespace kelmora
