// The two bases of everything a hero can learn or be under: a Book is an art that can be upgraded, and a BaseScope a
// book with an amount and the targets that it reaches.
#pragma once

#include <algorithm>
#include <string>

#include "game/foundation/Enums.h"
#include "game/model/InventoryItem.h"

namespace kelmora {

// The quality of a hero, book or piece of gear that was rolled in a fixed mode.
constexpr int QualityOf(ValueMode mode) {
    return std::min(static_cast<int>(mode) + 1, kMaxQuality);
}

class Book : public InventoryItemDetail {
public:
    KELMORA_RECORD(Book, InventoryItemDetail, addition, star, cover, removable)

    int addition = 100;     // the flat amount of one upgrade level
    EncryptInt star;        // the upgrade level
    std::string cover;      // the sprite's path
    bool removable = true;  // false for the books that a hero is born with

    // What the upgrades add to a skill's damage or healing.
    int GetAddition() const { return addition * star; }

    void SetQuality(ValueMode mode) { quality = QualityOf(mode); }
    void AfterRead() override;

protected:
    explicit Book(const RecordClass& actualClass) : InventoryItemDetail(actualClass) {}

    static std::string RandomCover();
    // "评分 620".
    std::string RatingText() const;

    // For what was read: far above anything a roll gives, and low enough that no rule overflows on it.
    static void HoldCount(int& count, int least = 0);
    static void HoldAmount(EncryptFloat& amount);
};

class BaseScope : public Book {
public:
    KELMORA_RECORD(BaseScope, Book, scopeUnit, singleType, fiveElement, scopeTarget, value, randomNum)

    static constexpr int kOwnSide = 0;
    static constexpr int kEnemySide = 1;

    // A Random scope rolls its number of targets, and a Single one which target.
    explicit BaseScope(ScopeUnit scope = ScopeUnit::All) : BaseScope(kClass, scope) {}

    ScopeUnit scopeUnit;
    SingleType singleType = SingleType::MaxAttack;
    FiveElement fiveElement = FiveElement::Jin;
    int scopeTarget = kOwnSide;
    EncryptFloat value;  // a share of the attack, or the change that a state makes
    int randomNum = 1;   // the number of targets of a Random scope

    bool TargetsEnemy() const { return scopeTarget != kOwnSide; }

    void AfterRead() override;

protected:
    BaseScope(const RecordClass& actualClass, ScopeUnit scope);
};

// A row of a table that tells scopes apart by their breadth.
template <class T>
struct ByScope {
    T all;
    T single;
    T several;

    constexpr const T& operator[](ScopeUnit scope) const {
        if (scope == ScopeUnit::All) return all;
        return scope == ScopeUnit::Single ? single : several;
    }
};

// What a scope adds to the power of a skill or talent.
inline constexpr ByScope<float> kScopePower = {0.5f, 0.1f, 0.25f};

}  // namespace kelmora
