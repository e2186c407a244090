// The report of one arena battle, as the challenger's game sends it to the server.
#pragma once

#include <string>

#include "engine/core/Record.h"

namespace kelmora {

struct BattleInfo {
    static constexpr int kBattleNoLength = 12;

    std::string sourceNickName;
    int targetUserId = 0;  // 0 for a generated opponent
    std::string targetNickName;
    bool successFlag = false;
    bool moreThenFlag = false;  // the challenger's integral is above the opponent's
    std::string battleNo;       // random, so that a report sent twice counts once

    KELMORA_FIELDS(sourceNickName, targetUserId, targetNickName, successFlag, moreThenFlag, battleNo)
};

}  // namespace kelmora
