// The arena's rules on the device: whom the player may challenge, the day's tries and the ads that add to them, and the
// season's challenge count with its jade milestones. The server keeps the integrals, the seasons and the records.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/Outcome.h"
#include "game/model/Player.h"
#include "game/model/RefreshData.h"
#include "game/online/TeamDetail.h"

namespace kelmora {

class ArenaSeason {
public:
    static constexpr int kMaxTimes = 5;  // tries a day, and ads a day
    static constexpr int kTimesPerAd = 2;
    static constexpr int kMaxTotalTimes = 200;
    static constexpr int kOpponents = 3;
    // From these integrals the ranking offers one player, then two; below the first only generated opponents.
    static constexpr int kOnePlayerIntegral = 1100;
    static constexpr int kTwoPlayersIntegral = 1500;
    // Picks come from the nearest few other players.
    static constexpr int kNearest = 6;

    struct Milestone {
        int times;
        int jadeNum;
    };
    static constexpr auto kTimesAwardJadeNums =
        std::to_array<Milestone>({{10, 500}, {20, 1000}, {30, 1000}, {50, 1500}, {70, 2000}, {100, 5000}});

    // `mine` is the player's own arena record, as the server's ranking began.
    ArenaSeason(Player& player, const UserBattleArray& mine) : player_(player), mine_(mine) {}

    // --- The day ---

    static RefreshData BattleTimes() { return RefreshData::Get("ArenaBattleTimes", kMaxTimes); }
    static RefreshData AdTimes() { return RefreshData::Get("ArenaRefreshData", kMaxTimes); }
    // "今日剩余挑战次数：3".
    static std::string TimesLeftText();
    // "增加次数(1/5)".
    static std::string AdTimesText();
    static constexpr std::string_view kNoFormationText = "请先设置战斗阵容";

    // What stands in the way of a challenge, in the order the player meets it.
    Outcome<void> CanChallenge() const;
    // Spends a try and counts it for the season, as the battle begins.
    void SpendTry() const;
    // Refuses an opponent who cannot be fought, before anything is spent; otherwise spends the try.
    Outcome<void> BeginBattle(const UserBattleArray& opponent) const;
    // Refuses once the day's ads are used up.
    static Outcome<void> CanAddTimes();
    static void AddTimes();

    // --- The season ---

    // Until the server's ranking has come, the player's record names no season, and nothing of one is read or stored.
    bool HasSeason() const { return mine_.endTime.IsSet(); }
    // The season's end as "yyyyMMdd", on the device's clock.
    std::string GetSeasonTime() const;
    int GetTotalTimes() const;
    void SetTotalTimes(int times) const;
    // "3天", …, or "已结束".
    static std::string EndTimeText(const UserBattleArray& mine, std::int64_t now);
    static bool HasEnded(const UserBattleArray& mine, std::int64_t now) { return mine.endTime.unixSeconds <= now; }

    std::vector<TimesAward> GetTimesAwards() const;
    static bool CanReceive(const TimesAward& award, int totalTimes) {
        return totalTimes >= award.times && !award.receiveFlag;
    }
    // Pays the milestone's jade once; the award to show.
    Outcome<ItemList> ReceiveTimesAwards(const TimesAward& award) const;

    // --- The opponents ---

    // Three, near the player's integral: drawn from the players of `ranking` other than the account `myUserId`, and
    // for the rest generated ones.
    std::vector<TeamPtr> Refresh(const std::vector<TeamPtr>& ranking, int myUserId) const;
    // Made on the device from the first stage's enemies, with a random name.
    static std::vector<TeamPtr> BuildBattleArray(int count);
    // The player's index in the ranking, or -1.
    static int MyRank(const std::vector<TeamPtr>& ranking, int userId);

private:
    std::string AwardsKey() const { return "ArenaTimesAwards_" + GetSeasonTime(); }

    Player& player_;
    const UserBattleArray& mine_;
};

}  // namespace kelmora
