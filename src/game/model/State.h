// A buff or debuff: a change to one attribute, or an effect such as a shield or a stun. Skills and talents hold states
// as templates, and the battle puts copies of them on its units.
#pragma once

#include <memory>
#include <vector>

#include "game/model/Book.h"

namespace kelmora {

class State final : public BaseScope {
public:
    KELMORA_RECORD(State, BaseScope, type, scopeAttr, probability, maxAddTimes, addTimes, sustainRound, currentRound,
                   isBuff, surplusValue, clearable)

    explicit State(StateType stateType = StateType::Health, ScopeUnit scope = ScopeUnit::All);

    StateType type;
    StateType scopeAttr = StateType::Attack;  // only stored
    EncryptFloat probability = 1.0f;          // of taking hold
    int maxAddTimes = 1;                      // the most stacks
    int addTimes = 1;                         // the stacks now
    int sustainRound = 1;                     // kMaxRound lasts the whole battle
    int currentRound = 0;                     // the round ends it has seen
    bool isBuff = true;
    float surplusValue = 0;  // in battle: what is left of a shield, or the amount of one round's healing or bleeding
    bool clearable = true;

    int Power() const override;
    std::string GetDesc() const override;
    void AfterRead() override;
};

using StateList = std::vector<std::shared_ptr<State>>;

}  // namespace kelmora
