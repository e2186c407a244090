// The report of one arena battle, as the challenger's game sends it to the server.
#pragma once

#include <string>

#include "engine/core/Record.h"

namespace kelmora {

struct BattleInfo {
    static constexpr int kBattleNoLength = 12;

    // What a win is worth in integral.
    static constexpr int kGainFromGenerated = 10;
    static constexpr int kGainFromWeaker = 12;
    static constexpr int kGainFromStronger = 18;
    static constexpr int kLossOfBeaten = 10;

    std::string sourceNickName;
    int targetUserId = 0;  // 0 for a generated opponent
    std::string targetNickName;
    bool successFlag = false;
    bool moreThenFlag = false;  // the challenger's integral is above the opponent's
    std::string battleNo;       // random, so that a report sent twice counts once

    // The changes of integral that the result screen shows and the server books. A lost challenge moves nothing.
    int SourceChange() const {
        if (!successFlag) return 0;
        if (targetUserId == 0) return kGainFromGenerated;
        return moreThenFlag ? kGainFromWeaker : kGainFromStronger;
    }
    int TargetChange() const { return successFlag ? -kLossOfBeaten : 0; }

    KELMORA_FIELDS(sourceNickName, targetUserId, targetNickName, successFlag, moreThenFlag, battleNo)
};

}  // namespace kelmora
