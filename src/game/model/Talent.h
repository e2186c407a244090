// The passive arts, in their seven kinds. These records hold the rolled values, the power and the text; what each kind
// does in a fight is the battle's business. Every ratio is a fraction of 1.
#pragma once

#include "game/model/State.h"

namespace kelmora {

class Talent : public Book {
public:
    KELMORA_RECORD(Talent, Book, emitType)

    Talent() : Talent(kClass, {}) {}

    TalentEmitType emitType = TalentEmitType::Health;  // the battle event that sets it off

    // Makes a talent that acts once a battle ready again.
    virtual void ResetUse() {}

    int Power() const override;
    std::string GetCategory() const override { return "心法（被动技能）"; }
    std::string GetPowerVal() const override { return RatingText(); }
    std::string GetExt() const override { return name; }
    void AfterRead() override;

protected:
    Talent(const RecordClass& actualClass, std::string_view kindName);
};

// Applies a state whenever its event occurs.
class AddStateTalent final : public Talent {
public:
    KELMORA_RECORD(AddStateTalent, Talent, state)

    AddStateTalent() : Talent(kClass, "龙吟诀") {}

    State state;

    int Power() const override { return state.Power(); }
    std::string GetDesc() const override;
};

// Gives the normal attack other targets and another strength, or turns it into a heal.
class NormalAttackTalent final : public Talent {
public:
    KELMORA_RECORD(NormalAttackTalent, Talent, type, scope)

    NormalAttackTalent() : Talent(kClass, "洗髓经") {}

    ActionType type = ActionType::Attack;
    BaseScope scope;

    int Power() const override;
    std::string GetDesc() const override;
};

// Caps every hit at a share of the hero's health.
class LockHealth final : public Talent {
public:
    KELMORA_RECORD(LockHealth, Talent, healthRatio)

    LockHealth() : Talent(kClass, "龙象般若") {}

    EncryptFloat healthRatio = 0.25f;

    int Power() const override;
    std::string GetDesc() const override;
    void AfterRead() override;
};

// Once a battle, survives a killing blow and cannot fall for some rounds.
class Invincible final : public Talent {
public:
    KELMORA_RECORD(Invincible, Talent, health, round, attack, useFlag)

    Invincible() : Talent(kClass, "天罡霸体") {}

    float health = 1;  // only stored
    int round = 2;
    EncryptFloat attack;  // gained meanwhile
    bool useFlag = false;

    void ResetUse() override { useFlag = false; }
    int Power() const override;
    std::string GetDesc() const override;
    void AfterRead() override;
};

// Strikes harder while low on health.
class Rage final : public Talent {
public:
    KELMORA_RECORD(Rage, Talent, healthRatio, criticalStrike, criticalDamage)

    Rage() : Talent(kClass, "洛神诀") {}

    EncryptFloat healthRatio;
    EncryptFloat criticalStrike;
    EncryptFloat criticalDamage;

    int Power() const override;
    std::string GetDesc() const override;
    void AfterRead() override;
};

// Once a battle, stands up again.
class Revive final : public Talent {
public:
    KELMORA_RECORD(Revive, Talent, healthRatio, useFlag)

    Revive() : Talent(kClass, "生死轮回") {}

    EncryptFloat healthRatio;
    bool useFlag = false;

    void ResetUse() override { useFlag = false; }
    int Power() const override;
    std::string GetDesc() const override;
    void AfterRead() override;
};

// Takes a share of the damage meant for an ally.
class ShareDamage final : public Talent {
public:
    KELMORA_RECORD(ShareDamage, Talent, damageRatio, healthRatio, reductionRatio, scopeUnit, singleType)

    ShareDamage() : Talent(kClass, "风雨同舟") {}

    EncryptFloat damageRatio;
    EncryptFloat healthRatio = 0.2f;  // the health that it needs
    // These three count in the power and the text only.
    EncryptFloat reductionRatio;
    ScopeUnit scopeUnit = ScopeUnit::All;
    SingleType singleType = SingleType::MaxAttack;

    int Power() const override;
    std::string GetDesc() const override;
    void AfterRead() override;
};

}  // namespace kelmora
