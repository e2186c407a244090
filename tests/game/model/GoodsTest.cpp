/*
 * Checks the ids, looks and texts of tickets and elixirs. An item is built from its kind and
 * grade, or read from a stored level, and the rest is derived from that. Items with the same id
 * share a stack, so the ids are compared literally.
 */
#include <set>

#include "game/model/Elixir.h"
#include "game/model/Goods.h"
#include "support/engine/EngineFixture.h"

namespace kelmora {
namespace {

using GoodsTest = EngineFixture;
using ElixirTest = EngineFixture;

std::string Label(const InventoryItemDetail& detail) {
    return fmt::format("{} {} {} {}", detail.id, detail.GetName(), detail.quality, detail.icon);
}

TEST_F(GoodsTest, AGradeDecidesTheStackAndTheLook) {
    EXPECT_EQ(Label(AdvanceElixir(4)), "AdvanceElixir_4 化神丹 2 Icons/Elixir/Advance_0");
    EXPECT_EQ(Label(AdvanceElixir(5)), "AdvanceElixir_5 大乘丹 3 Icons/Elixir/Advance_1");
    // The small energy elixir carries its grade in the id, while the large one below has the bare
    // id. Changing either would split stacks.
    EXPECT_EQ(Label(EnergyElixir(1)), "EnergyElixir_1 体力丹(小) 1 Icons/Elixir/EnergyElixir_1");
    EXPECT_EQ(Label(EnergyElixir(2)), "EnergyElixir 体力丹(大) 2 Icons/Elixir/EnergyElixir_2");
    EXPECT_EQ(Label(RecruitTicket()), "RecruitTicket_0 普通招募券 0 Icons/Common/RecruitTicket");
    EXPECT_EQ(Label(RecruitTicket(3)), "RecruitTicket_3 金色招募券 3 Icons/Common/RecruitTicket");
    EXPECT_EQ(Label(LibraryTicket(4)), "LibraryTicket_4 红色藏书券 4 Icons/Common/LibraryTicket");
    EXPECT_EQ(Label(Elixir(ElixirType::Exp, 4)), "Elixir_Exp_Health_4 四品修为丹 3 Icons/Elixir/Exp");
}

// The JSON holds nothing but the level. Id, name, quality, icon and value must therefore be filled
// in from it after reading.
TEST_F(GoodsTest, ALevelAloneIsEnoughToReadAnElixir) {
    const auto energy = FromJson<EnergyElixir>(R"({"level":2})");
    EXPECT_EQ(Label(energy), Label(EnergyElixir(2)));
    EXPECT_EQ(energy.value, 100);

    const auto advance = FromJson<AdvanceElixir>(R"({"level":7})");
    EXPECT_EQ(advance.GetDesc(), "珍贵丹药\n用于突破到<color=green>飞升期</color>");
    EXPECT_EQ(advance.GetExt(), "<color=#FF5557>飞升</color>");
}

TEST_F(ElixirTest, TellsWhatItGrants) {
    using ElixirBuilder::RandomElixir;
    const auto attack = RandomElixir(ElixirType::Attack, 2);
    EXPECT_EQ(attack->id, "Elixir_Attack_Attack_2");
    EXPECT_EQ(attack->Power(), 200);
    EXPECT_EQ(attack->GetExt(), "<color=#39BEFF>凌风</color>");
    EXPECT_EQ(attack->GetDesc(), "炼化后可永久提升属性\n攻击力 <color=green>+400</color>\n");

    EXPECT_EQ(RandomElixir(ElixirType::Exp, 4)->GetDesc(), "修为 <color=green>+10000</color>");
    EXPECT_EQ(RandomElixir(ElixirType::Health, 4)->GetDesc(),
              "炼化后可永久提升属性\n生命 <color=green>+20000</color>\n");
    // The flag hides which attribute was drawn, so this text is the same whatever the random
    // choice was.
    EXPECT_EQ(RandomElixir(ElixirType::Addition, 1, true)->GetDesc(),
              "炼化后可永久提升属性\n属性??? <color=green>+0.5%</color>");

    Elixir halved(ElixirType::Resist, 4);
    // Set after construction: the name and the amount in the text must follow the current
    // stateType.
    halved.stateType = StateType::DamageReduction;
    EXPECT_EQ(halved.GetDesc(), "炼化后可永久提升属性\n最终减伤 <color=green>+2%</color>\n");
}

TEST_F(ElixirTest, TheMixedKindsStackByTheAttributeDrawn) {
    // The id contains the drawn attribute, so the number of different ids equals the number of
    // attributes a kind can draw. 300 draws make it very unlikely to miss one of ten.
    const auto stacksOf = [](ElixirType type) {
        std::set<std::string> ids;
        for (int i = 0; i < 300; ++i) ids.insert(ElixirBuilder::RandomElixir(type, 1)->id);
        return ids.size();
    };
    EXPECT_EQ(stacksOf(ElixirType::Addition), 9u);
    EXPECT_EQ(stacksOf(ElixirType::Resist), 10u);
    EXPECT_EQ(stacksOf(ElixirType::Speed), 1u);
}

}  // namespace
}  // namespace kelmora
