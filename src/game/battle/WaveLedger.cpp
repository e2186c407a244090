/*
 * Carries heroes from one wave's units to the next. Record stores a unit's figures and health, and
 * Resume puts them into the hero's next unit, which must happen before it fights because the
 * figures are overwritten, not added. They are therefore running totals.
 */
#include "game/battle/WaveLedger.h"

#include <algorithm>

namespace kelmora {

void WaveLedger::Record(const BattleUnit& unit) {
    // A hero recorded again moves to the end, so among the fallen the earliest comes first.
    std::erase_if(entries_, [&](const Entry& entry) { return entry.hero.heroInfo->id == unit.heroInfo->id; });
    entries_.push_back({{unit.heroInfo, unit.figures}, unit.Health()});
}

void WaveLedger::Resume(BattleUnit& unit) const {
    const Entry* entry = Find(unit.heroInfo->id);
    if (!entry) return;
    unit.figures = entry->hero.figures;
    // No stored health leaves the new unit at the full health it was built with.
    if (entry->health) unit.SetHealth(*entry->health);
}

bool WaveLedger::HasFallen(std::string_view id) const {
    const Entry* entry = Find(id);
    return entry && entry->HasFallen();
}

int WaveLedger::FallenCount() const {
    return static_cast<int>(std::ranges::count_if(entries_, &Entry::HasFallen));
}

std::shared_ptr<HeroInfo> WaveLedger::ReviveFirst() {
    const auto first = std::ranges::find_if(entries_, &Entry::HasFallen);
    if (first == entries_.end()) return nullptr;
    // Takes effect at the next Resume; the figures stay.
    first->health.reset();
    return first->hero.heroInfo;
}

std::vector<HeroFigures> WaveLedger::Statistics(const std::vector<const BattleUnit*>& onField) const {
    std::vector<HeroFigures> list;
    list.reserve(onField.size() + entries_.size());
    for (const BattleUnit* unit : onField) list.push_back({unit->heroInfo, unit->figures});
    for (const Entry& entry : entries_) {
        const auto isThatHero = [&](const BattleUnit* unit) { return unit->heroInfo->id == entry.hero.heroInfo->id; };
        // A unit on the field already holds its earlier figures, so its entry would count them
        // twice.
        if (std::ranges::none_of(onField, isThatHero)) list.push_back(entry.hero);
    }
    return list;
}

const WaveLedger::Entry* WaveLedger::Find(std::string_view id) const {
    const auto found =
        std::ranges::find_if(entries_, [id](const Entry& entry) { return entry.hero.heroInfo->id == id; });
    return found == entries_.end() ? nullptr : &*found;
}

}  // namespace kelmora
