/*
 * Lists what may be broken down, tracks the choice and trades it for materials. A change of kind
 * and a finished deed both go through SetResolveList, which rebuilds the candidates from the
 * player's data and empties the choice, so what is chosen comes from the current list. The YieldOf
 * overloads price one entry, GetResolveResult sums them, and DoResolve pays that sum.
 */
#include "game/economy/Resolver.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "game/economy/LiveSkillTask.h"
#include "game/economy/Travel.h"
#include "game/foundation/Choice.h"
#include "game/model/Goods.h"
#include "game/model/HeroStarInfo.h"

namespace kelmora {
namespace {

// Gear and books give half of what their enhancement cost, and heroes half of what their stars did.
constexpr int kMaterialPerStar = 10;
constexpr int kFairyStonesPerStar = 500;
constexpr int kSpiritOfRedHero = 8;
constexpr int kLeastQualityWithStones = 2;

// A piece of quality 3, level 25 and 2 stars gives 2 + 15 + 20 = 37 stones and 25 + 150 + 1000 =
// 1175 fairy stones. Below quality 2 only the stars give stones.
ItemList YieldOf(const Equipment& piece) {
    const int ownStones = piece.quality >= kLeastQualityWithStones ? piece.level / 10 + 5 * piece.quality : 0;
    return {BuildItem(EnhancementStone(), ownStones + kMaterialPerStar * piece.star),
            BuildItem(FairyStone(), piece.level + 50 * piece.quality + kFairyStonesPerStar * piece.star)};
}

ItemList YieldOf(const Book& book) {
    return {BuildItem(BookFragment(), 10 * book.quality + kMaterialPerStar * book.star)};
}

ItemList YieldOf(const HeroInfo& hero) {
    int starStones = 10 * hero.quality;
    int spirit = hero.quality == kMaxQuality ? kSpiritOfRedHero : hero.quality;
    // Each star's cost is halved and rounded down by itself, so costs of 5 and 7 give back 2 + 3 =
    // 5, not 6.
    for (int star = 1; star <= hero.star; ++star) {
        starStones += HeroStarInfo::GetStarStoneNum(star) / 2;
        spirit += HeroStarInfo::GetSpiritNum(star) / 2;
    }
    return {BuildItem(StarStone(), starStones), BuildItem(Spirit(), spirit)};
}

ItemList YieldOf(const InventoryItem& entry) {
    if (const auto hero = entry.GetDetail<HeroInfo>()) return YieldOf(*hero);
    if (const auto piece = entry.GetDetail<Equipment>()) return YieldOf(*piece);
    // Whatever is neither hero nor gear is taken for a book without a check, so a new Kind needs
    // its own case above.
    return YieldOf(*entry.GetDetail<Book>());
}

std::set<std::string> BusyHeroIds(Player& player) {
    std::set<std::string> ids;
    for (const auto& hero : player.myHero.GetBattleArray()) {
        if (hero) ids.insert(hero->id);
    }
    for (const auto& task : player.System<LiveSkillTask>().tasks) ids.insert(task->heroId);
    for (const auto& trip : Travel(player).Tasks()) ids.insert(trip->heroId);
    return ids;
}

// Heroes are not bag entries, so each is wrapped in an item here; that is why DoResolve takes them
// out through Dismiss and not through the inventory.
ItemList IdleHeroes(Player& player) {
    const std::set<std::string> busy = BusyHeroIds(player);
    ItemList entries;
    for (const auto& hero : player.myHero.list) {
        if (!hero->isLeader && !busy.contains(hero->id)) entries.push_back(BuildItem(hero));
    }
    return entries;
}

ItemList EntriesOf(Player& player, Resolver::Kind kind) {
    if (kind == Resolver::Kind::Hero) return IdleHeroes(player);
    return player.myInventory.EntriesOf(kind == Resolver::Kind::Equipment ? Equipment::kClass : Book::kClass);
}

}  // namespace

// Quality outweighs power: quality 1 with power 900 comes before quality 2 with power 100. A plain
// map would lose the second of two entries with equal keys.
void Resolver::SetResolveList() {
    // By quality and power; equal keys stay in the order they came.
    std::multimap<std::pair<int, int>, ItemPtr> ordered;
    for (const ItemPtr& entry : EntriesOf(player_, type_)) {
        if (!entry->detail->lockFlag) ordered.insert({{entry->detail->quality, entry->detail->Power()}, entry});
    }
    resolveList_.clear();
    for (const auto& [worth, entry] : ordered) resolveList_.push_back(entry);
    selectedList_.clear();
}

void Resolver::ChangeType(Kind type) {
    if (type == type_) return;
    type_ = type;
    qualities_.clear();
    SetResolveList();
}

void Resolver::Toggle(const ItemPtr& candidate) {
    if (IsChosen(resolveList_, candidate)) ToggleChoice(selectedList_, candidate);
}

// The matches are taken out first in either direction. An entry already chosen by hand would
// otherwise be listed twice when its quality is turned on, and GetResolveResult would count its
// yield twice.
void Resolver::ToggleQuality(int quality) {
    const auto matches = [quality](const ItemPtr& entry) { return entry->detail->quality == quality; };
    std::erase_if(selectedList_, matches);
    if (qualities_.erase(quality) > 0) return;

    qualities_.insert(quality);
    std::ranges::copy_if(resolveList_, std::back_inserter(selectedList_), matches);
}

ItemList Resolver::GetResolveResult() const {
    ItemList result;
    for (const ItemPtr& entry : selectedList_) MergeItems(result, YieldOf(*entry));
    std::erase_if(result, [](const ItemPtr& goods) { return goods->count <= 0; });
    return result;
}

bool Resolver::IncludesRed() const {
    return std::ranges::any_of(selectedList_,
                               [](const ItemPtr& entry) { return entry->detail->quality == kMaxQuality; });
}

Outcome<ItemList> Resolver::DoResolve() {
    if (selectedList_.empty()) return Refusal{};

    // Worked out before anything is removed, since SetResolveList at the end empties the choice it
    // is computed from.
    const ItemList result = GetResolveResult();
    player_.myInventory.Add(result);
    for (const ItemPtr& entry : selectedList_) {
        if (const auto hero = entry->GetDetail<HeroInfo>()) {
            Dismiss(*hero);
        } else {
            player_.myInventory.Remove(entry->id, entry->count);
        }
    }
    SetResolveList();
    return result;
}

void Resolver::Dismiss(const HeroInfo& hero) {
    MyInventory& bag = player_.myInventory;
    // Gear slots may be empty, but skills and talents are read without a null check, so those
    // lists must not hold null. Books that are not removable go with the hero.
    for (const auto& piece : hero.equipments) {
        if (piece) bag.Add(BuildItem(piece));
    }
    const auto returnRemovable = [&bag](const auto& books) {
        for (const auto& book : books) {
            if (book->removable) bag.Add(BuildItem(book));
        }
    };
    returnRemovable(hero.skills);
    returnRemovable(hero.talents);
    player_.myHero.Remove(hero.id);
}

}  // namespace kelmora
