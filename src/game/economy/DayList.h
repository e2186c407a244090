// A list that is made once a day and kept in that day's record: the welfare gifts, the market's goods. One that is
// held over midnight becomes the new day's list when it is next stored.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/model/RefreshData.h"

namespace kelmora {

template <class Entry>
class DayList {
public:
    using Entries = std::vector<std::shared_ptr<Entry>>;

    // Empty until somebody has opened today's list.
    static Entries Stored(std::string_view key) { return RefreshData::Get(key).data.AsList<Entry>(); }

    // Today's list, which the first to ask has made. `key` has to outlast it.
    DayList(std::string_view key, Entries (*make)()) : key_(key), entries_(Stored(key)) {
        if (entries_.empty()) Replace(make());
    }

    const Entries& All() const { return entries_; }

    // The entry as the store has it now, since another holder may have changed it. Null past the end.
    std::shared_ptr<Entry> Current(std::size_t index) {
        if (Entries stored = Stored(key_); !stored.empty()) entries_ = std::move(stored);
        return index < entries_.size() ? entries_[index] : nullptr;
    }

    void Replace(Entries entries) {
        entries_ = std::move(entries);
        Store();
    }

    void Store() const { RefreshData::Get(key_).SetData(entries_); }

private:
    std::string_view key_;
    Entries entries_;
};

}  // namespace kelmora
