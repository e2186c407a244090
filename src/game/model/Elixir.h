// The elixirs that a hero refines for experience or for a lasting attribute, and their making. They stack by kind,
// attribute and grade.
#pragma once

#include "game/foundation/Enums.h"
#include "game/model/InventoryItem.h"

namespace kelmora {

class Elixir final : public InventoryItemDetail {
public:
    KELMORA_RECORD(Elixir, InventoryItemDetail, type, stateType, level)

    static constexpr int kMaxLevel = 4;

    explicit Elixir(ElixirType kind = ElixirType::Exp, int grade = 1);

    ElixirType type;
    StateType stateType = StateType::Health;  // the attribute it raises
    EncryptInt level;                         // the grade, 1 to kMaxLevel

    // Rebuilds the id after a change of `stateType`.
    void SetId();
    float GetValue() const;

    int Power() const override;
    std::string GetDesc() const override;
    std::string GetExt() const override;
    void AfterRead() override;
};

namespace ElixirBuilder {

// What one elixir grants. A grade outside the table reads its nearest end.
float GetAmount(ElixirType type, StateType stateType, int level);

// The Addition and Resist kinds draw their attribute, except for a preview, which shows it as unknown.
std::shared_ptr<Elixir> RandomElixir(ElixirType type, int level, bool previewFlag = false);

}  // namespace ElixirBuilder
}  // namespace kelmora
