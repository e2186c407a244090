/*
 * Keeps a dated counter in the per-user store: Get loads it or starts a new one, and each change
 * is written back at once. The key lives in name_, which is not a stored field, so Get sets it
 * before anything can call Store.
 */
#include "game/model/RefreshData.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "game/foundation/UtilStore.h"
#include "game/model/SaturatingAdd.h"

namespace kelmora {

RefreshData RefreshData::Get(std::string_view name, int maxTimes, std::string_view date) {
    std::optional<RefreshData> stored = Util::GetStore<RefreshData>(name);
    const bool current = stored && stored->date == date;

    RefreshData record = current ? std::move(*stored) : RefreshData();
    record.name_ = name;
    if (!current) {
        record.date = date;
        record.maxTimes = maxTimes;
        record.Store();
    }
    return record;
}

std::string RefreshData::Today() {
    const LocalTime now = Engine::Current().GetClock().Local();
    return fmt::format("{:04}{:02}{:02}", now.year, now.month, now.day);
}

// A negative count is taken as 0: with a maximum of 5, counts of -2, 3 and 7 leave 5, 2 and 0.
int RefreshData::TimesLeft() const {
    return IsUsedUp() ? 0 : maxTimes - std::max(currentTimes, 0);
}

void RefreshData::Count(int times) {
    currentTimes = SaturatingAdd(currentTimes, times);
    Store();
}

void RefreshData::SetData(AnyRecord payload) {
    data = std::move(payload);
    Store();
}

void RefreshData::Store() const {
    Util::SetStore(name_, *this);
}

}  // namespace kelmora
