/*
 * Both dealings test their limit, then spend, and only then record the gain, so a refusal leaves
 * the player's assets and the stored counts and levels as they were.
 */
#include "game/economy/SectHall.h"

#include "game/foundation/UtilStore.h"
#include "game/model/SectArts.h"

namespace kelmora::SectHall {
namespace {

constexpr int kDonationsPerDay = 3;
constexpr int kFirstArtCost = 50;
constexpr int kArtCostPerLevel = 5;

}  // namespace

RefreshData TodaysDonations(const Donation& donation) {
    return RefreshData::Get(donation.storeKey, kDonationsPerDay);
}

Outcome<void> Donate(Player& player, const Donation& donation) {
    RefreshData today = TodaysDonations(donation);
    if (today.IsUsedUp()) return Refusal{"今日捐赠已达上限"};
    if (!player.myAsset.Spend(donation.currency, donation.price)) {
        return Refusal{std::string(donation.currencyName) + "不足"};
    }

    player.myAsset.Add(Currency::Contribution, donation.contribution);
    today.CountOne();
    return {};
}

// From level 0 the next level costs 50, from level 10 it costs 100.
int ArtCost(int level) {
    return kFirstArtCost + level * kArtCostPerLevel;
}

Outcome<void> LearnArt(Player& player, const AttrMember& art) {
    Attr levels = SectArts::LoadLevels();
    const int level = static_cast<int>(std::as_const(levels)[art]);
    // The level is tested first because Spend takes the contribution as soon as it succeeds; in
    // the other order an art at its highest level would still cost the player.
    if (level >= SectArts::kMaxLevel || !player.myAsset.Spend(Currency::Contribution, ArtCost(level))) return Refusal{};

    levels[art] = static_cast<float>(level + 1);
    Util::SetStore(SectArts::kStoreKey, levels);
    player.myAssetEvent.Raise();  // every hero's power has changed
    return {};
}

}  // namespace kelmora::SectHall
