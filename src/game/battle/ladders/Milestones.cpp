/*
 * Lists and pays out the milestone awards of a ladder. Only the received marks are stored;
 * LoadMarks rebuilds the full list from them, and AwardOf works out the goods anew from the level
 * index, so List shows what Receive will grant.
 */
#include "game/battle/ladders/Milestones.h"

#include <algorithm>

#include "game/foundation/UtilStore.h"
#include "game/model/Goods.h"

namespace kelmora {
namespace {

constexpr int kBaseJade = 1000;
constexpr int kJadePerMilestone = 50;
constexpr int kBaseTickets = 10;

struct ReceiveItem {
    int index = 0;
    bool receiveFlag = false;

    KELMORA_FIELDS(index, receiveFlag)
};

// One for each milestone, in order, whatever the store holds.
std::vector<ReceiveItem> LoadMarks(std::string_view storeKey) {
    const auto stored = Util::GetStoreOr<std::vector<ReceiveItem>>(storeKey);
    std::vector<ReceiveItem> marks;
    for (int number = 1; number <= Milestones::kCount; ++number) {
        // Level indices count from 0, so milestone 1 lies at index 19 and milestone 24 at 479. A
        // stored mark with any other index is dropped, and a milestone without a mark counts as
        // not received.
        const int index = number * Milestones::kLevelsApart - 1;
        const auto found = std::ranges::find(stored, index, &ReceiveItem::index);
        marks.push_back({index, found != stored.end() && found->receiveFlag});
    }
    return marks;
}

ItemList AwardOf(const Milestones& milestones, int index) {
    // Reverses the formula in LoadMarks: index 99 gives 99 / 20 + 1 = 5, hence 1000 + 5 * 50 =
    // 1250 jade and 10 + 5 / 2 = 12 tickets.
    const int number = index / Milestones::kLevelsApart + 1;
    ItemList award = milestones.goods(number, kBaseTickets + number / 2);
    award.insert(award.begin(), BuildItem(Jade(), kBaseJade + kJadePerMilestone * number));
    return award;
}

}  // namespace

std::vector<Milestone> Milestones::List() const {
    std::vector<Milestone> list;
    for (const ReceiveItem& mark : LoadMarks(storeKey)) {
        list.push_back({mark.index, mark.receiveFlag, AwardOf(*this, mark.index)});
    }
    return list;
}

bool Milestones::HasAwardWaiting(const Player& player) const {
    return std::ranges::any_of(LoadMarks(storeKey), [&](const ReceiveItem& mark) {
        return !mark.receiveFlag && IsReached(player, mark.index);
    });
}

bool Milestones::Receive(Player& player, int index) const {
    std::vector<ReceiveItem> marks = LoadMarks(storeKey);
    const auto mark = std::ranges::find(marks, index, &ReceiveItem::index);
    if (mark == marks.end() || mark->receiveFlag || !IsReached(player, index)) return false;

    // The mark is stored before the grant, so a repeated call finds it set and returns false. The
    // badge comes last, since HasAwardWaiting reads the marks from the store.
    mark->receiveFlag = true;
    Util::SetStore(storeKey, marks);
    player.Grant(AwardOf(*this, index));
    player.notices.RedrawBadge(badge);
    return true;
}

}  // namespace kelmora
