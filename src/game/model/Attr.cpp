/*
 * Turns attribute records into power, text and random rolls by walking kAttrMembers, so that
 * storage order and StateType order are never mixed up. Attr is the stored form and PlainAttr the
 * working copy. A computation loads a PlainAttr, changes it and writes it back through ToAttr,
 * which rounds.
 */
#include "game/model/Attr.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "engine/core/Random.h"
#include "game/foundation/UtilText.h"

namespace kelmora {
namespace {

constexpr float kHealthPerPower = 10;
// Far above anything that can be earned, and low enough that no product of attributes becomes infinite.
constexpr float kLargestValue = 1e9f;

// 1900 health gives 190 power, 100 attack gives 100, and an extended 0.05 gives 50.
float PowerOf(StateType type, float value) {
    if (type == StateType::Health) return value / kHealthPerPower;
    return AttrUtil::IsBaseAttr(type) ? value : value * PowerConfig::per;
}

}  // namespace

int PowerConfig::Truncate(double power) {
    using Limits = std::numeric_limits<int>;
    // NaN needs its own case: clamp would let it through, and casting it to int is undefined.
    return std::isnan(power) ? 0 : static_cast<int>(std::clamp<double>(power, Limits::min(), Limits::max()));
}

int Attr::Power() const {
    // A member already holds three decimals, so it needs no rounding, unlike a PlainAttr.
    float power = 0;
    for (const AttrMember& member : kAttrMembers) {
        if (const float value = (*this)[member]; value != 0) power += PowerOf(member.stateType, value);
    }
    return PowerConfig::Truncate(power);
}

void Attr::AfterRead() {
    for (const AttrMember& member : kAttrMembers) {
        const float value = (*this)[member];
        // Keeps the sign, so a huge negative number stops at the negative limit. NaN fails the
        // comparison and stays, to be caught by Truncate.
        if (std::abs(value) > kLargestValue) (*this)[member] = std::copysign(kLargestValue, value);
    }
}

std::string AttrMember::Format(float value) const {
    return Util::FormatNum(value, !IsBase());
}

const AttrMember* AttrUtil::FindMember(StateType type) {
    const auto* member = std::ranges::find(kAttrMembers, type, &AttrMember::stateType);
    // The table has no entry for effects, so the search runs to its end and gives null.
    return member == kAttrMembers.end() ? nullptr : member;
}

void AttrUtil::RandomExtAttr(Attr& attr, int count, const std::function<float()>& value) {
    std::vector<const AttrMember*> chosen;
    // Skips the base attributes, which the table holds first.
    for (const AttrMember& member : std::span(kAttrMembers).subspan(kBaseAttrCount)) chosen.push_back(&member);
    GameRandom().Shuffle(chosen);
    // A count below 0 grants nothing, and one above 22 grants all the extended attributes once.
    chosen.resize(std::clamp(count, 0, static_cast<int>(chosen.size())));

    // The pointers point into one array, so sorting them restores table order. The values are then
    // drawn in that order, whatever the shuffle did.
    std::ranges::sort(chosen);
    for (const AttrMember* member : chosen) attr[*member] = value();
}

PlainAttr::PlainAttr(const Attr& attr) {
    // Indexed by StateType and not by position, as the two orders differ.
    for (const AttrMember& member : kAttrMembers) (*this)[member.stateType] = attr[member];
}

Attr PlainAttr::ToAttr() const {
    Attr attr;
    for (const AttrMember& member : kAttrMembers) {
        // Zeros are skipped because the fresh Attr already holds them, and a write would draw a
        // key for nothing.
        if (const float value = (*this)[member.stateType]; value != 0) attr[member] = Util::Round(value);
    }
    return attr;
}

int PlainAttr::Power() const {
    float power = 0;
    for (const AttrMember& member : kAttrMembers) {
        // Rounded as an Attr would hold it, so that both forms have the same power.
        if (const float value = (*this)[member.stateType]; value != 0) {
            power += PowerOf(member.stateType, Util::Round(value));
        }
    }
    return PowerConfig::Truncate(power);
}

}  // namespace kelmora
