/*
 * Rates a state and checks its numbers after loading; its text comes from StateUtil.
 */
#include "game/model/State.h"

#include "game/model/Attr.h"
#include "game/model/StateUtil.h"

namespace kelmora {

KELMORA_REGISTER(State);

State::State(StateType stateType, ScopeUnit scope) : BaseScope(kClass, scope), type(stateType) {
    icon = "Icons/Common/Talent";
}

int State::Power() const {
    // The factors are multiplied, so a probability of 0 rates nothing. A value of 0.2 with 3
    // stacks and a probability of 0.5 gives 0.3 before the scope's weight and the scale.
    constexpr ByScope<float> kWeight = {20, 4, 10};
    return PowerConfig::Truncate(value * static_cast<float>(maxAddTimes) * probability * kWeight[scopeUnit] *
                                 PowerConfig::per);
}

std::string State::GetDesc() const {
    return StateUtil::BuildDesc(*this);
}

void State::AfterRead() {
    BaseScope::AfterRead();
    HoldAmount(probability);
    HoldCount(maxAddTimes, 1);
    HoldCount(addTimes, 1);
    HoldCount(sustainRound);
    HoldCount(currentRound);
}

}  // namespace kelmora
