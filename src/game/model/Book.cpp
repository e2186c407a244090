/*
 * Holds the parts that books have in common: cover, rating text, and the limits applied to numbers
 * after reading. Each AfterRead calls its base class first and then clamps its own fields.
 * BaseScope adds whom a book acts on.
 */
#include "game/model/Book.h"

#include "engine/core/Random.h"
#include "game/foundation/UtilRandom.h"
#include "game/model/CombatLimits.h"

namespace kelmora {
namespace {

constexpr int kCoverCount = 26;
constexpr std::pair kRandomTargets = {2, 4};
constexpr int kLargestCount = 9999;
constexpr float kLargestAmount = 1000;

}  // namespace

KELMORA_REGISTER(Book);
KELMORA_REGISTER(BaseScope);

void Book::AfterRead() {
    InventoryItemDetail::AfterRead();
    HoldCount(addition);
    star = std::clamp<int>(star, 0, kLargestCount);
}

std::string Book::RandomCover() {
    return fmt::format("Icons/Skill/{}", IdRandom().Range(0, kCoverCount));
}

std::string Book::RatingText() const {
    return fmt::format("评分 <color=green>{}</color>", Power());
}

// `least` is the lower limit, for counts that have to start above or below the usual one.
void Book::HoldCount(int& count, int least) {
    count = std::clamp(count, least, kLargestCount);
}

void Book::HoldAmount(EncryptFloat& amount) {
    amount = std::clamp<float>(amount, 0, kLargestAmount);
}

BaseScope::BaseScope(const RecordClass& actualClass, ScopeUnit scope) : Book(actualClass), scopeUnit(scope) {
    // Only the field that the scope uses is drawn; the other keeps its default.
    if (scope == ScopeUnit::Random) randomNum = Util::RandomNum(kRandomTargets);
    if (scope == ScopeUnit::Single) singleType = Util::RandomValue<SingleType>();
}

void BaseScope::AfterRead() {
    Book::AfterRead();
    // Worked out again from TargetsEnemy, so whatever side the record held is overwritten.
    scopeTarget = TargetsEnemy() ? kEnemySide : kOwnSide;
    randomNum = std::clamp(randomNum, 1, kTeamSize);
    HoldAmount(value);
}

}  // namespace kelmora
