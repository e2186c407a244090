// How far the player has come in every mode. A counter reads as its number, and changes only through Set and Add,
// which save at once:
//
//     if (progress.stageIndex < kStageCount) progress.Add(&GameProgress::stageIndex);
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "game/foundation/Encrypt.h"
#include "game/model/BaseEntity.h"
#include "game/model/SaturatingAdd.h"

namespace kelmora {

// Never negative. Stored as a plain number.
template <class Plain>
class ProgressCounter {
public:
    explicit ProgressCounter(Plain value = 0) : value_(std::max<Plain>(value, 0)) {}

    Plain GetValue() const { return value_; }
    operator Plain() const { return value_; }

private:
    Encrypted<Plain> value_;
};

template <class Plain>
struct JsonCodec<ProgressCounter<Plain>> {
    static void Write(JsonWriter& writer, const ProgressCounter<Plain>& counter) { writer.Integer(counter); }
    static void Read(JsonValue json, ProgressCounter<Plain>& counter) {
        Plain value = counter;
        ReadJson(json, value);
        counter = ProgressCounter<Plain>(value);
    }
};

class GameProgress final : public BaseEntity {
public:
    KELMORA_RECORD(GameProgress, BaseEntity, stageIndex, recruitTimes, realizeTimes, questIndex, towerIndex,
                   challengeIndex, invadeTimes, travelTimes, arenaTimes, arenaMaxRank, jadeTotal, fairyStoneTotal,
                   moneyTreeTimes, craftingTimes, alchemyTimes)

    template <class Plain>
    using Counter = ProgressCounter<Plain> GameProgress::*;

    GameProgress() : BaseEntity(kClass) {}

    // The stored record, or a new player's.
    static GameProgress Init();
    void Store() const;

    template <class Plain>
    void Set(Counter<Plain> counter, std::type_identity_t<Plain> value) {
        this->*counter = ProgressCounter<Plain>(value);
        Store();
    }

    template <class Plain>
    void Add(Counter<Plain> counter, std::type_identity_t<Plain> amount = 1) {
        Set(counter, SaturatingAdd<Plain>(this->*counter, amount));
    }

    // The next level of each ladder, and the current quest, from 0. They may lie past the last one.
    ProgressCounter<int> stageIndex;
    ProgressCounter<int> towerIndex;
    ProgressCounter<int> challengeIndex;
    ProgressCounter<int> questIndex;

    ProgressCounter<int> recruitTimes;
    ProgressCounter<int> realizeTimes;
    ProgressCounter<int> invadeTimes;
    ProgressCounter<int> travelTimes;
    ProgressCounter<int> arenaTimes;
    ProgressCounter<int> moneyTreeTimes;
    ProgressCounter<int> craftingTimes;
    ProgressCounter<int> alchemyTimes;

    ProgressCounter<int> arenaMaxRank{1000};  // the best rank reached

    // All that was ever gained, however much of it is spent.
    ProgressCounter<std::int64_t> jadeTotal;
    ProgressCounter<std::int64_t> fairyStoneTotal;
};

}  // namespace kelmora

template <class Plain>
struct fmt::formatter<kelmora::ProgressCounter<Plain>> : formatter<Plain> {};
