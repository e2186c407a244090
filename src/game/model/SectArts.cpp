/*
 * Turns sect art levels into attribute bonuses. Levels are cleaned when they are loaded and again
 * when they are multiplied, because those passed to GetAddition need not come from LoadLevels.
 */
#include "game/model/SectArts.h"

#include <algorithm>

#include "game/foundation/UtilStore.h"

namespace kelmora::SectArts {
namespace {

constexpr float kBaseAdditions[kBaseAttrCount] = {1000, 100, 100, 15};
constexpr float kFinalDamageAddition = 0.001f;
constexpr float kDefaultAddition = 0.002f;

// A level of 7.9 counts as 7, and one of 250 as 100.
float WholeLevel(float level) {
    return std::clamp<float>(std::trunc(level), 0, kMaxLevel);
}

}  // namespace

float GetAdditionPerLevel(StateType type) {
    // The enum index goes straight into the table, so the base attributes must come first in
    // StateType, in the table's order.
    if (AttrUtil::IsBaseAttr(type)) return kBaseAdditions[EnumIndex(type)];
    return AttrUtil::IsFinalDamage(type) ? kFinalDamageAddition : kDefaultAddition;
}

Attr LoadLevels() {
    Attr levels = Util::GetStoreOr<Attr>(kStoreKey);
    for (const AttrMember& member : kAttrMembers) levels[member] = WholeLevel(levels[member]);
    return levels;
}

Attr GetAddition(const Attr& attrLevel) {
    PlainAttr bonus;
    for (const AttrMember& member : kAttrMembers) {
        bonus[member.stateType] = GetAdditionPerLevel(member.stateType) * WholeLevel(attrLevel[member]);
    }
    return bonus.ToAttr();
}

Attr GetAddition() {
    return GetAddition(LoadLevels());
}

}  // namespace kelmora::SectArts
