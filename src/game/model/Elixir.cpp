/*
 * Turns a kind, a grade and an attribute into an elixir with its name, icon, amount and
 * description. One table holds the amounts by grade and, for a kind, either a fixed attribute or a
 * list to draw from. RandomElixir constructs the item, settles its attribute and then rebuilds the
 * id, which contains that attribute. GetValue looks the amount up again on every call, so the
 * elixir itself stores only kind, attribute and grade.
 */
#include "game/model/Elixir.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/Random.h"
#include "game/foundation/UtilText.h"
#include "game/model/Attr.h"

namespace kelmora {
namespace {

using enum StateType;

// Power depends on the grade alone: an elixir of grade 3 counts 300, whatever its kind or
// attribute.
constexpr int kPowerPerLevel = 100;

// What every kind's name ends in.
constexpr std::string_view kElixirSuffix = "丹";

constexpr std::array kAdditionAttributes = {CriticalStrike, CriticalDamage, Hit,   Dodge,        Leech,
                                            Penetrate,      CounterAttack,  Combo, HealingEffect};

constexpr std::array kResistAttributes = {Block,
                                          Throns,
                                          ReceivingHealingEffect,
                                          ResistCounterAttack,
                                          ResistCombo,
                                          ResistCriticalStrike,
                                          ResistCriticalDamage,
                                          NormalAttackReduction,
                                          SkillAttackReduction,
                                          DamageReduction};

struct ElixirKind {
    std::array<float, Elixir::kMaxLevel> amounts;
    StateType attribute;  // of a kind that draws it, what stands for "not drawn yet"
    std::span<const StateType> drawnFrom = {};
};

// The rows must keep the order of ElixirType, because KindOf indexes them by it. Health in the
// last two rows is a placeholder: neither drawing list contains it, so it can't be confused with a
// drawn attribute.
constexpr std::array<ElixirKind, kEnumCount<ElixirType>> kElixirKinds = {{
    {{500, 2000, 5000, 10000}, Health},                            // Exp
    {{150, 400, 800, 1500}, Attack},                               // Attack
    {{150, 400, 800, 1500}, Defense},                              // Defense
    {{1000, 5000, 10000, 20000}, Health},                          // Health
    {{20, 50, 100, 200}, Speed},                                   // Speed
    {{0.005f, 0.01f, 0.02f, 0.04f}, Health, kAdditionAttributes},  // Addition
    {{0.005f, 0.01f, 0.02f, 0.04f}, Health, kResistAttributes},    // Resist
}};

const ElixirKind& KindOf(ElixirType type) {
    return kElixirKinds.at(EnumIndex(type));
}

// Amounts are read at index level - 1, so a grade of 0 is raised to 1 and a grade of 7 lowered to
// 4.
int HoldInRange(int level) {
    return std::clamp(level, 1, Elixir::kMaxLevel);
}

}  // namespace

KELMORA_REGISTER(Elixir);

// The id built here names the default attribute, so code that sets `stateType` afterwards has to
// call SetId again. Quality counts from 0: grade 4 gives 3.
Elixir::Elixir(ElixirType kind, int grade) : InventoryItemDetail(kClass), type(kind), level(HoldInRange(grade)) {
    SetId();
    name = fmt::format("{}品{}", Util::GetChineseNum(level), EnumUtil::GetName(type));
    icon = fmt::format("Icons/Elixir/{}", EnumName(type));
    quality = level - 1;
}

void Elixir::SetId() {
    id = fmt::format("{}_{}_{}_{}", kClass.name, EnumName(type), EnumName(stateType), level);
}

float Elixir::GetValue() const {
    return ElixirBuilder::GetAmount(type, stateType, level);
}

int Elixir::Power() const {
    return level * kPowerPerLevel;
}

std::string Elixir::GetDesc() const {
    constexpr std::string_view kLead = "炼化后可永久提升属性\n";
    const std::string plain = Util::NumberText(GetValue());
    const std::string percent = Util::FormatNum(GetValue(), true);

    // Experience must be handled before the attribute texts, since its Health entry would
    // otherwise be shown as a gain in health.
    if (type == ElixirType::Exp) return fmt::format("修为 <color=green>+{}</color>", plain);
    if (const ElixirKind& kind = KindOf(type); !kind.drawnFrom.empty() && stateType == kind.attribute) {
        return fmt::format("{}属性??? <color=green>+{}</color>", kLead, percent);
    }
    return fmt::format("{}{} <color=green>+{}</color>\n", kLead, EnumUtil::GetName(stateType),
                       AttrUtil::IsBaseAttr(stateType) ? plain : percent);
}

std::string Elixir::GetExt() const {
    const std::string kind = EnumUtil::GetName(type);
    // If the name lacks the suffix, rfind gives npos and substr keeps the whole name.
    return Util::Colored(kind.substr(0, kind.rfind(kElixirSuffix)), Util::GetQualityColor(quality));
}

void Elixir::AfterRead() {
    InventoryItemDetail::AfterRead();
    level = HoldInRange(level);
}

namespace ElixirBuilder {

float GetAmount(ElixirType type, StateType stateType, int level) {
    const float amount = KindOf(type).amounts[HoldInRange(level) - 1];
    // Final damage attributes get half the table's amount: 0.04 at grade 4 comes to 0.02.
    return AttrUtil::IsFinalDamage(stateType) ? Util::Round(amount * 0.5f) : amount;
}

std::shared_ptr<Elixir> RandomElixir(ElixirType type, int level, bool previewFlag) {
    const ElixirKind& kind = KindOf(type);
    auto elixir = std::make_shared<Elixir>(type, level);
    // The condition is the whole `||` expression: a preview or a kind without a list takes the
    // table's attribute, and nothing is drawn.
    elixir->stateType = previewFlag || kind.drawnFrom.empty() ? kind.attribute : GameRandom().Pick(kind.drawnFrom);
    elixir->SetId();
    return elixir;
}

}  // namespace ElixirBuilder
}  // namespace kelmora
