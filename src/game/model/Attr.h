// The record of the 26 fighting attributes: a hero's, a piece of gear's, a flat bonus, or the sect-art levels. The four
// base attributes are whole amounts and the 22 extended ones fractions. Rules and views walk it through kAttrMembers:
//
//     for (const AttrMember& member : kAttrMembers) Show(member.label, member.Format(attr[member]));
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Record.h"
#include "game/foundation/Encrypt.h"
#include "game/foundation/Enums.h"

namespace kelmora {

namespace PowerConfig {

// The power of one whole unit of an extended attribute, and the scale of the power of skills, states and talents.
inline constexpr int per = 1000;

// Toward zero, and stopping at the ends of an int however large a foreign record's numbers are.
int Truncate(double power);

}  // namespace PowerConfig

struct AttrMember;

struct Attr {
    EncryptFloat health{};
    EncryptFloat attack{};
    EncryptFloat defense{};
    EncryptFloat speed{};
    EncryptFloat criticalStrike{};
    EncryptFloat criticalDamage{};
    EncryptFloat hit{};
    EncryptFloat dodge{};
    EncryptFloat penetrate{};
    EncryptFloat block{};
    EncryptFloat leech{};
    EncryptFloat throns{};  // thorns, as saves spell it
    EncryptFloat counterAttack{};
    EncryptFloat combo{};
    EncryptFloat healingEffect{};
    EncryptFloat receivingHealingEffect{};
    EncryptFloat resistCounterAttack{};
    EncryptFloat resistCombo{};
    EncryptFloat resistCriticalStrike{};
    EncryptFloat resistCriticalDamage{};
    EncryptFloat normalAttackAddition{};
    EncryptFloat normalAttackReduction{};
    EncryptFloat skillAttackAddition{};
    EncryptFloat skillAttackReduction{};
    EncryptFloat damageAddition{};
    EncryptFloat damageReduction{};

    EncryptFloat& operator[](const AttrMember& member);
    float operator[](const AttrMember& member) const;

    int Power() const;

    static void VisitFields(auto& self, auto& visit);
    void AfterRead();
};

namespace AttrUtil {

// False for the effects, from `Restore` on.
constexpr bool IsAttribute(StateType type) {
    return EnumIndex(type) <= EnumIndex(StateType::DamageReduction);
}

constexpr bool IsBaseAttr(StateType type) {
    return EnumIndex(type) <= EnumIndex(StateType::Speed);
}

// The two attributes that act on every blow, and so are granted at half the usual amount.
constexpr bool IsFinalDamage(StateType type) {
    return type == StateType::DamageAddition || type == StateType::DamageReduction;
}

// Null for an effect.
const AttrMember* FindMember(StateType type);

// Gives `count` extended attributes, chosen at random, a fresh value each.
void RandomExtAttr(Attr& attr, int count, const std::function<float()>& value);

}  // namespace AttrUtil

struct AttrMember {
    std::string_view name;
    std::string_view label;
    StateType stateType;
    EncryptFloat Attr::*field;

    constexpr bool IsBase() const { return AttrUtil::IsBaseAttr(stateType); }
    // "1.2万" for a base attribute, "12.3%" for an extended one.
    std::string Format(float value) const;
};

// In the order in which they are stored and shown, which is not quite that of StateType.
inline constexpr auto kAttrMembers = std::to_array<AttrMember>({
    {"health", "生命", StateType::Health, &Attr::health},
    {"attack", "攻击", StateType::Attack, &Attr::attack},
    {"defense", "防御", StateType::Defense, &Attr::defense},
    {"speed", "速度", StateType::Speed, &Attr::speed},
    {"criticalStrike", "暴击", StateType::CriticalStrike, &Attr::criticalStrike},
    {"criticalDamage", "暴伤", StateType::CriticalDamage, &Attr::criticalDamage},
    {"hit", "命中", StateType::Hit, &Attr::hit},
    {"dodge", "闪避", StateType::Dodge, &Attr::dodge},
    {"penetrate", "穿透", StateType::Penetrate, &Attr::penetrate},
    {"block", "格挡", StateType::Block, &Attr::block},
    {"leech", "吸血", StateType::Leech, &Attr::leech},
    {"throns", "反伤", StateType::Throns, &Attr::throns},
    {"counterAttack", "反击", StateType::CounterAttack, &Attr::counterAttack},
    {"combo", "连击", StateType::Combo, &Attr::combo},
    {"healingEffect", "治疗效果", StateType::HealingEffect, &Attr::healingEffect},
    {"receivingHealingEffect", "受疗效果", StateType::ReceivingHealingEffect, &Attr::receivingHealingEffect},
    {"resistCounterAttack", "抵抗反击", StateType::ResistCounterAttack, &Attr::resistCounterAttack},
    {"resistCombo", "抵抗连击", StateType::ResistCombo, &Attr::resistCombo},
    {"resistCriticalStrike", "抵抗暴击", StateType::ResistCriticalStrike, &Attr::resistCriticalStrike},
    {"resistCriticalDamage", "抵抗暴伤", StateType::ResistCriticalDamage, &Attr::resistCriticalDamage},
    {"normalAttackAddition", "普攻增伤", StateType::NormalAttackAddition, &Attr::normalAttackAddition},
    {"normalAttackReduction", "普攻减伤", StateType::NormalAttackReduction, &Attr::normalAttackReduction},
    {"skillAttackAddition", "技攻增伤", StateType::SkillAttackAddition, &Attr::skillAttackAddition},
    {"skillAttackReduction", "技攻减伤", StateType::SkillAttackReduction, &Attr::skillAttackReduction},
    {"damageAddition", "最终增伤", StateType::DamageAddition, &Attr::damageAddition},
    {"damageReduction", "最终减伤", StateType::DamageReduction, &Attr::damageReduction},
});

inline constexpr std::size_t kBaseAttrCount = 4;
inline constexpr std::array<AttrMember, kBaseAttrCount> kBaseAttrMembers = {kAttrMembers[0], kAttrMembers[1],
                                                                            kAttrMembers[2], kAttrMembers[3]};

inline EncryptFloat& Attr::operator[](const AttrMember& member) {
    return this->*member.field;
}

inline float Attr::operator[](const AttrMember& member) const {
    return this->*member.field;
}

void Attr::VisitFields(auto& self, auto& visit) {
    for (const AttrMember& member : kAttrMembers) visit(member.name, self.*member.field);
    const auto power = [&] { return self.Power(); };
    visit("power", power, Unread{});
}

// Attributes as plain numbers, for the length of one computation: every write to an Attr draws a new key.
class PlainAttr {
public:
    PlainAttr() = default;
    explicit PlainAttr(const Attr& attr);

    // `type` has to be an attribute.
    float& operator[](StateType type) { return values_[EnumIndex(type)]; }
    float operator[](StateType type) const { return values_[EnumIndex(type)]; }

    // Keeps a base attribute whole.
    void Add(StateType type, float amount) {
        float& value = (*this)[type];
        value = AttrUtil::IsBaseAttr(type) ? std::trunc(value + amount) : value + amount;
    }

    Attr ToAttr() const;
    int Power() const;

private:
    std::array<float, kAttrMembers.size()> values_{};
};

}  // namespace kelmora
