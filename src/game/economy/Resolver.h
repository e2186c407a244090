// Turns unwanted heroes, gear and books into materials: who may go, who is chosen, what they yield, and the deed.
#pragma once

#include <set>

#include "game/foundation/Outcome.h"
#include "game/model/Player.h"

namespace kelmora {

class Resolver {
public:
    enum class Kind { Hero, Equipment, Book };

    explicit Resolver(Player& player) : player_(player) { SetResolveList(); }

    Kind GetType() const { return type_; }
    // Another kind starts with nothing chosen.
    void ChangeType(Kind type);

    // The least valuable first. Never what is locked, nor a hero who leads, fights, gathers or travels.
    const ItemList& Candidates() const { return resolveList_; }
    const ItemList& Chosen() const { return selectedList_; }
    bool IsQualityOn(int quality) const { return qualities_.contains(quality); }

    void Toggle(const ItemPtr& candidate);
    // Chooses every candidate of that quality, or none of them.
    void ToggleQuality(int quality);

    ItemList GetResolveResult() const;
    // Whether the player should be asked again.
    bool IncludesRed() const;
    // Pays the yield and returns it. A dismissed hero's gear and removable books go back to the bag.
    Outcome<ItemList> DoResolve();

private:
    void SetResolveList();
    void Dismiss(const HeroInfo& hero);

    Player& player_;
    Kind type_ = Kind::Hero;
    std::set<int> qualities_;
    ItemList resolveList_;
    ItemList selectedList_;  // in the order chosen
};

}  // namespace kelmora
