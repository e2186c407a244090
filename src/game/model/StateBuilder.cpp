/*
 * Rolls the states of skills and talents, and the lasting ones of a new hero. RandomState draws a
 * type, then the amount, rounds, chance and side; for a talent, RollAsTalent may replace the
 * amount and rounds, so it has to run after they are set. RandomState adds to the ruled-out types
 * of its settings, whereas TalentState only reads its own.
 */
#include "game/model/StateBuilder.h"

#include "game/foundation/UtilRandom.h"
#include "game/model/Attr.h"
#include "game/model/CombatLimits.h"
#include "game/model/StateUtil.h"

namespace kelmora::StateBuilder {
namespace {

constexpr AmountRange kAmount = {0.1f, 0.3f};
constexpr AmountRange kStackingAmount = {0.05f, 0.1f};
constexpr AmountRange kTalentStateAmount = {0.2f, 0.4f};

constexpr std::pair kRounds = {1, 3};
constexpr std::pair kOnlyDebuffRounds = {1, 2};
constexpr std::pair kStacks = {2, 5};

constexpr ByScope<AmountRange> kSpecialChance = {{0.05f, 0.4f}, {0.1f, 0.8f}, {0.1f, 0.6f}};
constexpr ByScope<AmountRange> kTalentChance = {{0.05f, 0.2f}, {0.1f, 0.4f}, {0.1f, 0.3f}};

// These types never get stacks from a talent and, apart from Shield and Bleed, have their chance
// rolled in a skill too.
bool IsSpecial(StateType type) {
    return StateUtil::IsOnlyBuff(type) || StateUtil::IsProbability(type);
}

std::vector<StateType> TypesOf(const StateList& states) {
    std::vector<StateType> types;
    for (const auto& state : states) types.push_back(state->type);
    return types;
}

float RollAmount(StateType type, AmountRange range, ValueMode mode) {
    const float amount = Util::RandomNum(range, mode);
    // Final damage gets half of the roll, so 0.2 becomes 0.1.
    return AttrUtil::IsFinalDamage(type) ? Util::Round(amount / 2) : amount;
}

// A talent goes off again and again, so its state is less likely, and half of the plain ones pile up instead.
void RollAsTalent(State& state, ValueMode mode) {
    if (Util::IsHit() && !IsSpecial(state.type)) {
        // One stack is weaker than a plain state, but a full pile can be stronger: 5 stacks of 0.1
        // make 0.5, against at most 0.3.
        state.maxAddTimes = Util::RandomNum(kStacks, mode);
        state.value = RollAmount(state.type, kStackingAmount, mode);
        state.sustainRound = kMaxRound;
    }
    state.probability = Util::RandomNum(kTalentChance[state.scopeUnit], mode);
}

void RollSide(State& state) {
    // Only types that can go either way are tossed for. ReduceState is one of them: as a buff it
    // clears ailments from its own side, as a debuff it strips the enemy's buffs.
    state.isBuff = StateUtil::IsOnlyBuff(state.type) || (!StateUtil::IsOnlyDebuff(state.type) && Util::IsHit());
    state.scopeTarget = state.isBuff ? BaseScope::kOwnSide : BaseScope::kEnemySide;
}

}  // namespace

std::shared_ptr<State> RandomState(HeroBuilderConfig& config, const StateList& earlier) {
    const auto ruleOut = std::back_inserter(config.ruledOutStates);
    // Added before the draw so that it cannot repeat an earlier type. The type drawn now is not
    // added; the next call learns of it through its own `earlier`.
    std::ranges::copy(TypesOf(earlier), ruleOut);
    const StateType type = Util::RandomValue(config.ExcludeStates());
    if (config.skillType != SkillType::Attack) std::ranges::copy(StateUtil::kOnlyDebuffStates, ruleOut);

    const ValueMode mode = config.valueMode;
    auto state = std::make_shared<State>(type, Util::RandomValue<ScopeUnit>());
    state->fiveElement = config.fiveElement;
    state->value = RollAmount(type, kAmount, mode);
    state->sustainRound = Util::RandomNum(StateUtil::IsOnlyDebuff(type) ? kOnlyDebuffRounds : kRounds, mode);
    if (config.talentStateFlag) {
        RollAsTalent(*state, mode);
    } else if (IsSpecial(type) && type != StateType::Shield && type != StateType::Bleed) {
        state->probability = Util::RandomNum(kSpecialChance[state->scopeUnit], mode);
    }
    RollSide(*state);
    return state;
}

std::shared_ptr<State> RandomState() {
    HeroBuilderConfig config;
    return RandomState(config);
}

std::shared_ptr<State> TalentState(const HeroBuilderConfig& config, const StateList& earlier) {
    const StateType type = Util::RandomValue(TypesOf(earlier), config.TalentStates());
    auto state = std::make_shared<State>(type, ScopeUnit::Single);
    // Single with Default on its own side means the holder itself. The probability of 1 and isBuff
    // stay as constructed, so the state is a certain buff.
    state->singleType = SingleType::Default;
    state->value = RollAmount(type, kTalentStateAmount, config.valueMode);
    state->sustainRound = kMaxRound;
    return state;
}

}  // namespace kelmora::StateBuilder
