// The sect hall's two dealings in contribution: donations earn it, and the sect arts spend it.
#pragma once

#include <string_view>

#include "game/foundation/Outcome.h"
#include "game/model/Player.h"
#include "game/model/RefreshData.h"

namespace kelmora::SectHall {

struct Donation {
    Currency currency;
    std::string_view currencyName;
    int price;
    int contribution;
    std::string_view storeKey;
};

inline constexpr Donation kFairyStoneDonation{Currency::FairyStone, "灵石", 20'000, 800,
                                              "fairyStoneContributeRefreshData"};
inline constexpr Donation kJadeDonation{Currency::Jade, "仙玉", 200, 1200, "jadeContributeRefreshData"};

// How often that donation was made today, and how often it may be.
RefreshData TodaysDonations(const Donation& donation);
Outcome<void> Donate(Player& player, const Donation& donation);

// The contribution that raises an art from `level` to the next.
int ArtCost(int level);
// Raises an art by one level. It refuses without a word.
Outcome<void> LearnArt(Player& player, const AttrMember& art);

}  // namespace kelmora::SectHall
