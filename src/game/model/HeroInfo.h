// A hero: what was rolled or earned, and the one pipeline that turns it into fighting attributes and power. Nothing
// derived is kept, so a hero may be changed in place at any time. It is an item detail so that it can be awarded.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/model/Attr.h"
#include "game/model/Avatar.h"
#include "game/model/CombatLimits.h"
#include "game/model/Equipment.h"
#include "game/model/Skill.h"
#include "game/model/Talent.h"

namespace kelmora {

// One elixir that a hero has refined.
struct ElixirUse {
    ElixirType type = ElixirType::Exp;
    StateType stateType = StateType::Health;
    int level = 1;

    KELMORA_FIELDS(type, stateType, level)

    float GetValue() const;
    void AfterRead();
};

class HeroInfo final : public InventoryItemDetail {
public:
    KELMORA_RECORD(HeroInfo, InventoryItemDetail, gender, type, fiveElement, aptitude, level, exp, initAttr, actionType,
                   star, isLeader, skills, talentStates, talents, equipments, elixirUses, avatar, advanceFailTimes)

    HeroInfo();

    Gender gender = Gender::Male;
    HeroType type = HeroType::Tank;
    FiveElement fiveElement = FiveElement::Jin;
    EncryptInt aptitude = 1;  // only stored
    EncryptInt level = 1;
    EncryptInt exp;                              // within the current level
    Attr initAttr;                               // at level 1, without stars
    ActionType actionType = ActionType::Attack;  // only stored
    EncryptInt star;
    bool isLeader = false;
    std::vector<std::shared_ptr<Skill>> skills;
    StateList talentStates;  // its own, for the whole of every battle
    std::vector<std::shared_ptr<Talent>> talents;
    std::array<std::shared_ptr<Equipment>, kEnumCount<EquipmentType>> equipments;  // null for an empty slot
    std::vector<ElixirUse> elixirUses;
    Avatar avatar;
    int advanceFailTimes = 0;  // failed breakthroughs since the last success

    // --- Attributes. Each stage includes the one before it. ---

    // Grown to the current level.
    Attr GetCurrentAttr() const;
    // With stars and elixirs.
    Attr GetAttr() const;
    // As it fights: with its talent states, the bonus of `team` and `addStates`, then the flat `addition`, then gear.
    Attr GetPanelAttr(const Attr& addition = {}, const HeroTeam& team = {}, const StateList& addStates = {}) const;

    // The share by which the stars raise the base attributes.
    float GetStarAddition() const;

    // --- Power ---

    // As an item: on its own, with its gear and books.
    int Power() const override;
    // Under a flat bonus and in a team.
    std::int64_t GetPower(const Attr& addition, const HeroTeam& team) const;
    // As the player's hero: under the sect arts, and with the formation's bonus when it stands in it.
    std::int64_t GetPower() const;

    // --- Levels. Each of these saves the current player's roster. ---

    // Stops at a bottleneck, where the surplus is lost.
    void AddExp(int amount);
    // One level up, as a breakthrough or the level-up button gives it.
    void Upgrade();
    // The breakthrough into the next level.
    void Advance();
    void SetLevel(int newLevel);
    // A rolled hero's grade: blue for Min up to red for Max.
    void SetQuality(ValueMode mode) { quality = QualityOf(mode); }

    // How many elixirs of that grade the hero's realm allows.
    int CanUseElixirNum(int elixirLevel) const;

    // The first talent of that kind, or null.
    template <std::derived_from<Talent> Kind>
    Kind* GetTalent() const {
        for (const auto& talent : talents) {
            if (talent->IsExactly<Kind>()) return static_cast<Kind*>(talent.get());
        }
        return nullptr;
    }

    // "名字+3" in the colour of its quality; `newStar` previews another star.
    std::string GetHeroName(std::optional<int> newStar = {}) const;
    std::string GetExt() const override;
    std::string GetLevel() const override;
    std::string GetInfo() const override;
    void AfterRead() override;
};

}  // namespace kelmora
