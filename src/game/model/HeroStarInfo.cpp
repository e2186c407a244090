/*
 * Answers lookups in two constant tables, one by star for cost and growth, one by class for
 * bonuses. The single-star lookups go through TermsOf, which forces the star into range. Spans
 * handed out point into the static table and stay valid for the whole run.
 */
#include "game/model/HeroStarInfo.h"

#include <algorithm>

namespace kelmora::HeroStarInfo {
namespace {

struct StarTerms {
    float baseAddition;
    int starStoneNum;
    int spiritNum;
};

// The first row is star 1, so star 4 reads index 3: 0.25, 500 and 200. Each row is for that one
// star, not a running total.
constexpr StarTerms kStars[kMaxStar] = {
    {0.10f, 100, 20},   {0.15f, 200, 50},   {0.20f, 300, 100},  {0.25f, 500, 200},  {0.30f, 800, 300},
    {0.35f, 1000, 400}, {0.40f, 1200, 500}, {0.45f, 1500, 600}, {0.50f, 2000, 900},
};

using enum StateType;

// Rows must follow the order of HeroType. Each needs four entries, since a shorter row would be
// padded with bonuses of star 0.
constexpr StarBonus kBonuses[kEnumCount<HeroType>][4] = {
    {{3, ResistCriticalStrike, 0.2f}, {6, Block, 0.3f}, {9, DamageReduction, 0.2f}, {9, Throns, 0.3f}},       // Tank
    {{3, CriticalStrike, 0.2f}, {6, Hit, 0.3f}, {9, DamageAddition, 0.2f}, {9, Leech, 0.3f}},                 // Warrior
    {{3, CriticalStrike, 0.2f}, {6, Penetrate, 0.3f}, {9, DamageAddition, 0.2f}, {9, CriticalDamage, 0.3f}},  // Mage
    {{3, HealingEffect, 0.2f}, {6, Dodge, 0.3f}, {9, DamageAddition, 0.2f}, {9, DamageReduction, 0.2f}},      // Support
};

const StarTerms& TermsOf(int star) {
    return kStars[std::clamp(star, 1, kMaxStar) - 1];
}

}  // namespace

float GetBaseAddition(int star) {
    return TermsOf(star).baseAddition;
}

int GetStarStoneNum(int star) {
    return TermsOf(star).starStoneNum;
}

int GetSpiritNum(int star) {
    return TermsOf(star).spiritNum;
}

std::span<const StarBonus> GetStepAdditions(HeroType heroType) {
    return kBonuses[EnumIndex(heroType)];
}

// Matches the star exactly: for a Tank, 9 gives two bonuses, 6 gives one and 5 none.
std::vector<StarBonus> GetStepAddition(HeroType heroType, int star) {
    std::vector<StarBonus> bonuses;
    std::ranges::copy_if(GetStepAdditions(heroType), std::back_inserter(bonuses),
                         [star](const StarBonus& bonus) { return bonus.star == star; });
    return bonuses;
}

}  // namespace kelmora::HeroStarInfo
