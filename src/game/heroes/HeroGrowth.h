// The ways in which one hero of the roster grows stronger: levels, breakthroughs, stars and refined elixirs.
#pragma once

#include "game/foundation/Outcome.h"
#include "game/model/Elixir.h"
#include "game/model/Player.h"

namespace kelmora {

struct LevelUp {
    int exp = 0;          // eaten, with what a bottleneck wasted
    bool ranOut = false;  // a batch ended early for want of elixirs
};

// The hero as it fights, on either side of a step.
struct AttrChange {
    Attr before;
    Attr after;
};

struct Breakthrough {
    bool success = false;
    AttrChange change;
};

class HeroGrowth {
public:
    static constexpr int kLargestBatch = 10;
    static constexpr std::string_view kShortOfExpText = "修为丹不足";

    HeroGrowth(Player& player, HeroInfo& hero) : player_(player), hero_(hero) {}

    // Under the sect arts, and with the formation's bonus when the hero stands in it.
    Attr GetActionAttr() const;

    // --- Levels ---

    // One entry for each grade, the lowest first, with the count that the bag holds.
    ItemList GetExpElixirList() const;
    // Feeds elixirs, the smallest first, until the current level is complete. The last one may carry the hero further.
    Outcome<LevelUp> DoUpgrade();
    // The level-ups of a batch: one fewer than the stock covers, and none beyond a bottleneck.
    int GetMaxUpgradeLevel() const;
    Outcome<LevelUp> BatchUpgrade();

    // --- Breakthroughs ---

    // At the last level of a realm, with a full bar.
    bool IsAtBottleneck() const;
    bool IsAtMaxLevel() const;
    // With the count that the bag holds.
    ItemPtr GetAdvanceElixir() const;
    float GetAdvanceRatio() const;
    // Spends the elixir whichever way the roll goes.
    Outcome<Breakthrough> Advance();

    // --- Stars ---

    bool IsRed() const { return hero_.quality >= kMaxQuality; }
    bool HasAllStars() const;
    // Star-soul stones, then spirit fragments.
    ItemList GetStarCost() const;
    Outcome<AttrChange> AddStar();

    // --- Refining ---

    int CountElixirUses(int grade) const;
    Outcome<void> ValidRefine(int grade) const;
    // Takes one of that elixir from the bag.
    Outcome<void> Refine(const Elixir& elixir);
    Outcome<void> ValidReset(int grade) const;
    // Clears the uses of one grade. Their elixirs do not come back.
    Outcome<void> ResetElixirs(int grade);

private:
    int LackingExp() const;
    ItemPtr Held(const InventoryItemDetail& detail) const;

    Player& player_;
    HeroInfo& hero_;
};

}  // namespace kelmora
