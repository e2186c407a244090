// The records of the server's team endpoints: a player's published team, one battle of the arena's history, and a
// milestone of the arena's season.
#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "game/model/HeroInfo.h"

namespace kelmora {

class UserBattleArray final : public BaseEntity {
public:
    KELMORA_RECORD(UserBattleArray, BaseEntity, userId, username, nickName, avatar, power, integral, level, battleArray,
                   addition, addAttr, heroList, state, endTime, area)

    static constexpr int kStartingIntegral = 1000;
    static constexpr int kSeasonRunning = 1;

    UserBattleArray() : BaseEntity(kClass) {}

    int userId = 0;  // 0 for an opponent generated on the device
    std::string username;
    std::string nickName;
    std::string avatar;  // JSON of the leader's look, for Avatar::Parse
    EncryptLong power;   // of the formation
    EncryptInt integral = kStartingIntegral;
    EncryptInt level = 1;         // the leader's
    std::string battleArray;      // JSON of the five slots; the ranking lists leave it out
    std::string addition;         // JSON of the sect-art levels, or "null"
    std::optional<Attr> addAttr;  // the bonus of those levels, once parsed
    HeroTeam heroList;            // the five slots, once parsed
    int state = 0;                // on the player's own arena record: kSeasonRunning, or 0 once it is over
    DateTime endTime;             // of the season
    int area = 0;

    // Fills `heroList` and `addAttr` from their texts. False, changing nothing, when the formation cannot be read;
    // a formation of empty slots reads as a team of nobody. Levels that cannot be read count as 0.
    bool ParseFormation();

    void AfterRead() override;
};

class RecordItem final : public BaseEntity {
public:
    KELMORA_RECORD(RecordItem, BaseEntity, battleNo, sourceUserId, sourceNickName, sourceChangeIntegral, targetUserId,
                   targetNickName, targetChangeIntegral, createTime)

    RecordItem() : BaseEntity(kClass) {}

    std::string battleNo;
    int sourceUserId = 0;  // the challenger
    std::string sourceNickName;
    int sourceChangeIntegral = 0;  // above 0 when the challenger won
    int targetUserId = 0;
    std::string targetNickName;
    int targetChangeIntegral = 0;  // 0 when the challenged player won
    DateTime createTime;
};

class TimesAward final : public BaseEntity {
public:
    KELMORA_RECORD(TimesAward, BaseEntity, times, jadeNum, receiveFlag)

    TimesAward() : BaseEntity(kClass) {}

    EncryptInt times;  // the season's challenges that unlock it
    EncryptInt jadeNum;
    bool receiveFlag = false;
};

}  // namespace kelmora
