// The turn loop of one wave: rounds in which every unit acts once, the fastest first, until a side has fallen or
// kMaxRound rounds are over. All that is under way belongs to the wave, and goes with it.
#pragma once

#include <optional>

#include "game/battle/fight/SkillCast.h"

namespace kelmora {

class Wave {
public:
    explicit Wave(BattlePresenter& presenter);

    Battlefield field;  // to be filled before time first passes

    void Advance(double seconds);
    // Takes effect when the next turn is due.
    void HandleSkip() { skipFlag_ = true; }

    bool IsOver() const { return completeFlag_; }
    int CurrentRound() const { return std::min(currentRound_, kMaxRound); }

private:
    void Action();
    // Null once everyone, fallen or not, has had a turn in this round.
    BattleUnit* GetActionHero() const;
    void TakeTurn(BattleUnit& unit);
    void NextRound();

    Timeline timeline_;
    NormalAttacks attacks_{field, timeline_};
    std::optional<SkillCast> cast_;
    UnitList actionFinishList_;
    int currentRound_ = 1;
    bool skipFlag_ = false;
    bool completeFlag_ = false;
};

}  // namespace kelmora
