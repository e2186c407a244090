/*
 * Applies the arena's daily and seasonal limits, pays its milestones and chooses opponents. The
 * counters and milestones live in the device's store and are read afresh for each question, while
 * mine_ supplies the season's state, end and integral. The end date names the season in the store,
 * so a new end date starts a new challenge count and a new list of awards. A challenge should pass
 * CanChallenge first and then BeginBattle, which spends the try.
 */
#include "game/online/ArenaSeason.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "game/battle/ladders/StageDesign.h"
#include "game/foundation/UtilRandom.h"
#include "game/foundation/UtilStore.h"
#include "game/model/Goods.h"
#include "game/model/HeroBuilder.h"
#include "game/online/Countdown.h"

namespace kelmora {
namespace {

constexpr std::string_view kTotalTimesKey = "arenaTotalTimes";

}  // namespace

std::string ArenaSeason::TimesLeftText() {
    const RefreshData today = BattleTimes();
    return fmt::format("今日剩余挑战次数：{}", today.maxTimes - today.currentTimes);
}

std::string ArenaSeason::AdTimesText() {
    return fmt::format("增加次数({}/{})", AdTimes().currentTimes, kMaxTimes);
}

Outcome<void> ArenaSeason::CanChallenge() const {
    if (!HasFormation(player_.myHero.GetBattleArray())) return Refusal{std::string(kNoFormationText)};
    if (mine_.state != UserBattleArray::kSeasonRunning) return Refusal{"本赛季已结束"};
    if (BattleTimes().IsUsedUp()) return Refusal{"今日挑战次数已用完"};
    return {};
}

void ArenaSeason::SpendTry() const {
    // The day's try is spent even without a season; only the seasonal count is then left alone.
    BattleTimes().CountOne();
    SetTotalTimes(GetTotalTimes() + 1);
}

Outcome<void> ArenaSeason::BeginBattle(const UserBattleArray& opponent) const {
    // Only the opponent is checked here. The player's formation, the season and the tries left are
    // CanChallenge's part.
    if (Outcome<void> fightable = TeamDetail::CanFight(opponent); !fightable) return fightable;
    SpendTry();
    return {};
}

Outcome<void> ArenaSeason::CanAddTimes() {
    if (AdTimes().IsUsedUp()) return Refusal{"今日增加次数已用完"};
    return {};
}

void ArenaSeason::AddTimes() {
    RefreshData tries = BattleTimes();
    // Raises the limit and leaves the used count as it is: 5 of 5 used becomes 5 of 7, so two
    // tries are left. All five ads of a day bring the limit to 15.
    tries.maxTimes += kTimesPerAd;
    tries.Store();
    AdTimes().CountOne();
}

std::string ArenaSeason::GetSeasonTime() const {
    // The offset can move the date: an end at 20:00 UTC falls on the next day for a device eight
    // hours ahead.
    const int offset = Engine::Current().GetClock().Local().utcOffsetSeconds;
    return DateTime{mine_.endTime.unixSeconds, offset}.Format("%Y%m%d");
}

int ArenaSeason::GetTotalTimes() const {
    if (!HasSeason()) return 0;  // reading another period's count would start it afresh
    return RefreshData::Get(kTotalTimesKey, kMaxTotalTimes, GetSeasonTime()).currentTimes;
}

void ArenaSeason::SetTotalTimes(int times) const {
    if (!HasSeason()) return;
    RefreshData total = RefreshData::Get(kTotalTimesKey, kMaxTotalTimes, GetSeasonTime());
    total.currentTimes = times;
    total.Store();
}

std::string ArenaSeason::EndTimeText(const UserBattleArray& mine, std::int64_t now) {
    // A season ending this very second has ended, so the countdown is given at least one second.
    return HasEnded(mine, now) ? "已结束" : CountdownText(mine.endTime.unixSeconds - now);
}

std::vector<TimesAward> ArenaSeason::GetTimesAwards() const {
    auto awards = HasSeason() ? Util::GetStoreOr<std::vector<TimesAward>>(AwardsKey()) : std::vector<TimesAward>();
    // An empty list means that this season has none stored yet, and the milestones are then built
    // from the table with nothing received.
    if (!awards.empty()) return awards;
    for (const Milestone& milestone : kTimesAwardJadeNums) {
        TimesAward& award = awards.emplace_back();
        award.times = milestone.times;
        award.jadeNum = milestone.jadeNum;
    }
    // Storing the new list keeps its ids and flags for later calls, as ReceiveTimesAwards finds
    // its award by id in the list read back. Without a season the list serves for display only.
    if (HasSeason()) Util::SetStore(AwardsKey(), awards);
    return awards;
}

Outcome<ItemList> ArenaSeason::ReceiveTimesAwards(const TimesAward& award) const {
    std::vector<TimesAward> awards = GetTimesAwards();
    const auto stored = std::ranges::find(awards, award.id, &TimesAward::id);
    // The stored copy decides, not the one passed in, so an outdated award object cannot be paid
    // twice. The end check has to precede the dereference.
    if (!HasSeason() || stored == awards.end() || !CanReceive(*stored, GetTotalTimes())) return Refusal{};
    stored->receiveFlag = true;
    // The flag is stored before the jade is added, so a failure in between cannot leave the
    // milestone open to a second payment.
    Util::SetStore(AwardsKey(), awards);
    const ItemList jade = {BuildItem(Jade(), stored->jadeNum)};
    player_.myInventory.Add(jade);
    return jade;
}

std::vector<TeamPtr> ArenaSeason::Refresh(const std::vector<TeamPtr>& ranking, int myUserId) const {
    const int integral = mine_.integral;
    std::vector<TeamPtr> picked;
    if (integral >= kOnePlayerIntegral) {
        // The player's own record is no opponent, and would take a place among the nearest.
        std::vector<TeamPtr> nearest;
        std::ranges::copy_if(ranking, std::back_inserter(nearest),
                             [myUserId](const TeamPtr& team) { return team->userId != myUserId; });
        // Sorts by distance from the player's integral: at 1200, a team at 1150 comes before one
        // at 1260. Ties keep their ranking order, and the 64-bit difference cannot overflow.
        std::ranges::stable_sort(nearest, {}, [integral](const TeamPtr& team) {
            return std::abs(static_cast<std::int64_t>(team->integral) - integral);
        });
        const std::size_t window = std::min<std::size_t>(nearest.size(), kNearest);
        const int picks = integral >= kTwoPlayersIntegral ? 2 : 1;
        // A repeated draw is skipped, not drawn again. At 1600 both picks may hit the same team,
        // which leaves one ranked opponent and two generated ones.
        for (int pick = 0; pick < picks && window > 0; ++pick) {
            const TeamPtr& candidate = nearest[Util::RandomIndex(window)];
            if (std::ranges::count(picked, candidate) == 0) picked.push_back(candidate);
        }
    }
    const std::vector<TeamPtr> generated = BuildBattleArray(kOpponents - static_cast<int>(picked.size()));
    picked.insert(picked.end(), generated.begin(), generated.end());
    return picked;
}

std::vector<TeamPtr> ArenaSeason::BuildBattleArray(int count) {
    std::vector<TeamPtr> teams;
    for (int made = 0; made < count; ++made) {
        auto team = std::make_shared<UserBattleArray>();
        team->nickName = HeroBuilder::BuildHeroName(Util::RandomValue<Gender>());
        team->heroList = StageDesign::GetBattleArray(0, true);
        // Written from the same heroes, so that the text and the slots describe one team. The
        // userId stays 0, which marks the team as generated.
        team->battleArray = ToJson(team->heroList);
        std::int64_t power = 0;
        // Empty slots are null and add nothing.
        for (const auto& hero : team->heroList) power += hero ? hero->Power() : 0;
        team->power = power;
        // The first filled slot lends its look to the team; with no hero at all the avatar stays
        // empty.
        const auto first = std::ranges::find_if(team->heroList, [](const auto& hero) { return hero != nullptr; });
        if (first != team->heroList.end()) team->avatar = ToJson((*first)->avatar);
        teams.push_back(std::move(team));
    }
    return teams;
}

int ArenaSeason::MyRank(const std::vector<TeamPtr>& ranking, int userId) {
    const auto mine = std::ranges::find(ranking, userId, &UserBattleArray::userId);
    // Counts from 0, so the leader of the ranking gets 0 and -1 is left to mean absent.
    return mine == ranking.end() ? -1 : static_cast<int>(mine - ranking.begin());
}

}  // namespace kelmora
