// The level that a ladder has prepared. Its award and its enemies are rolled once and stored, so that the preview, the
// battle and the payout agree until the level is beaten. Each ladder keeps one such record.
#pragma once

#include <algorithm>
#include <string_view>

#include "game/foundation/UtilStore.h"
#include "game/model/HeroInfo.h"

namespace kelmora {

struct StageInfo {
    static constexpr std::string_view kStoreKey = "StageInfo";

    int index = 0;
    EncryptInt exp = 100;
    EncryptInt fairyStone = 500;
    bool receiveFlag = false;  // only stored
    ItemList awardList;
    HeroTeam team;

    KELMORA_FIELDS(index, exp, fairyStone, receiveFlag, awardList, team)
};

struct TowerInfo {
    static constexpr std::string_view kStoreKey = "TowerInfo";

    int index = 0;
    EncryptInt exp = 100;  // only stored
    EncryptInt fairyStone = 1000;
    EncryptInt enhancementStone = 10;  // only stored
    bool receiveFlag = false;          // only stored
    ItemList awardList;
    HeroTeam team;

    KELMORA_FIELDS(index, exp, fairyStone, enhancementStone, receiveFlag, awardList, team)
};

namespace LevelRecord {

// The stored record if it is that level's, and otherwise a blank one.
template <class Info>
Info Load(int index) {
    Info info = Util::GetStoreOr<Info>(Info::kStoreKey);
    return info.index == index ? info : Info{.index = index, .awardList = {}, .team = {}};
}

template <class Info>
Info WithAward(int index, ItemList (*roll)(const Info&)) {
    Info info = Load<Info>(index);
    if (info.awardList.empty()) {
        info.awardList = roll(info);
        Util::SetStore(Info::kStoreKey, info);
    }
    return info;
}

template <class Info>
HeroTeam Team(int index, HeroTeam (*roll)(int index)) {
    Info info = Load<Info>(index);
    if (std::ranges::count(info.team, nullptr) > 0) {
        info.team = roll(index);
        Util::SetStore(Info::kStoreKey, info);
    }
    return info.team;
}

}  // namespace LevelRecord
}  // namespace kelmora
