// Trips: a hero leaves for half an hour and comes back with experience, fairy stones and, with luck, an elixir. The
// trips live in the store alone and are measured by the device's clock, so they run on while the game is closed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/Outcome.h"
#include "game/model/Player.h"
#include "game/model/RefreshData.h"

namespace kelmora {

class TravelTask final : public BaseEntity {
public:
    KELMORA_RECORD(TravelTask, BaseEntity, heroId, startTime, completeFlag, interval, supTime, exp, awardList)

    TravelTask() : BaseEntity(kClass) {}

    std::string heroId;
    EncryptLong startTime;
    bool completeFlag = false;    // it has ended, whatever the clock says from then on
    EncryptLong interval = 3600;  // its length in seconds
    EncryptLong supTime;          // only stored
    int exp = 0;                  // only stored
    ItemList awardList;           // rolled at the start

    // 0 once it is due.
    std::int64_t SecondsLeft() const;
    bool IsDue() const { return SecondsLeft() == 0; }

    void AfterRead() override;
};

using TravelTasks = std::vector<std::shared_ptr<TravelTask>>;

class Travel {
public:
    static constexpr std::string_view kStoreKey = "travelTaskList";
    static constexpr int kMaxNum = 5;     // at the same time
    static constexpr int kMaxTimes = 25;  // started in a day
    static constexpr int kTripSeconds = 30 * 60;

    explicit Travel(Player& player);

    // Counts the heroes sent today.
    static RefreshData GetRefreshData();
    static ItemList BuildAwardList(const HeroInfo& hero);

    // The stored trips, ended or not, less those whose hero has left the roster.
    TravelTasks Tasks() const;
    bool IsAway(std::string_view heroId) const;

    // How many heroes may leave now.
    Outcome<int> FreePlaces() const;
    // Nobody leaves, and no trip of the day is used, while the clock is earlier than when this object was made.
    Outcome<> Send(const std::vector<std::shared_ptr<HeroInfo>>& heroes) const;

    // Ends the trips that are due, once the server has confirmed the time.
    void EndDue() const;
    // What an ad buys.
    void EndAll() const;
    // Pays the ended trips. Experience goes to each trip's own hero, and is not in the list.
    Outcome<ItemList> Collect() const;

private:
    void Store(const TravelTasks& tasks) const;

    Player& player_;
    std::int64_t openedAt_;
};

}  // namespace kelmora
