// The server's record of the newest version of the game.
#pragma once

#include <string>

#include "engine/core/Record.h"

namespace kelmora {

struct AppInfo {
    int id = 0;
    int versionCode = 0;
    std::string versionName;  // "1.2.3"
    std::string versionDesc;  // shown in the update dialog
    bool forceFlag = false;   // the update cannot be declined

    KELMORA_FIELDS(id, versionCode, versionName, versionDesc, forceFlag)
};

}  // namespace kelmora
