// What the heroes of one side take from wave to wave: their health and their figures. Heroes are told apart by id.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/battle/BattleUnit.h"

namespace kelmora {

struct HeroFigures {
    std::shared_ptr<HeroInfo> heroInfo;
    DamageFigures figures;
};

class WaveLedger {
public:
    // At the end of a wave.
    void Record(const BattleUnit& unit);
    // Gives a new unit what its hero has brought along.
    void Resume(BattleUnit& unit) const;

    bool HasFallen(std::string_view id) const;
    int FallenCount() const;
    // Restores the hero who fell first to full health. Null when nobody has fallen.
    std::shared_ptr<HeroInfo> ReviveFirst();

    // The units on the field, then everyone else in the order in which they left it.
    std::vector<HeroFigures> Statistics(const std::vector<const BattleUnit*>& onField) const;

private:
    struct Entry {
        HeroFigures hero;
        std::optional<float> health;  // none is full health

        bool HasFallen() const { return health == 0.0f; }
    };

    const Entry* Find(std::string_view id) const;

    std::vector<Entry> entries_;
};

}  // namespace kelmora
