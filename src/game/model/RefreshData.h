// A counter that starts afresh each day, or with each season: every daily limit of the game is one of these.
//
//     RefreshData today = RefreshData::Get("moneyTreeData", kShakesPerDay);
//     if (today.IsUsedUp()) return Refusal{...};
//     today.CountOne();
//
// It is a snapshot of the store, so get it anew for each operation rather than keeping it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/AnyRecord.h"

namespace kelmora {

class RefreshData {
public:
    KELMORA_FIELDS(date, maxTimes, currentTimes, resetTimes, data)

    // The record under the per-user key `name` for the period `date`, which is today unless it is given. The first
    // reader of a period stores a fresh record, and so fixes that period's maximum.
    static RefreshData Get(std::string_view name, int maxTimes = 1, std::string_view date = Today());
    // The device's local date, as "yyyyMMdd".
    static std::string Today();

    std::string date;
    int maxTimes = 1;
    int currentTimes = 0;
    int resetTimes = 0;  // how often the count was reset within the period
    AnyRecord data;      // kept for the period: `data.AsList<SellGoods>()`

    bool IsUsedUp() const { return currentTimes >= maxTimes; }
    int TimesLeft() const;

    // These three store at once.
    void CountOne() { Count(1); }
    void Count(int times);
    void SetData(AnyRecord payload);

    // After changing the members directly.
    void Store() const;

private:
    std::string name_;
};

}  // namespace kelmora
