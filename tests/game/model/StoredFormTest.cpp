// The stored forms of the items, written out in full: saves that players already have must go on reading as they did.
#include "game/model/Elixir.h"
#include "game/model/Equipment.h"
#include "game/model/Goods.h"
#include "game/model/RawMaterial.h"
#include "game/model/Skill.h"
#include "support/engine/EngineFixture.h"

namespace kelmora {
namespace {

using testing::StartsWith;

using StoredFormTest = EngineFixture;

// The whole text is compared, so a member that moves, changes its name or trades a bare number for
// a quoted one fails just as a wrong value does. Strings left unset go out as null, and the power
// of 1200 is worked out, since nothing here assigns it.
TEST_F(StoredFormTest, ASkillCarriesItsStatesWithTheMembersOfEveryBase) {
    auto skill = std::make_shared<Skill>(SkillType::Attack, ScopeUnit::All);
    skill->id = "Skill_A";
    skill->cover = "Icons/Skill/3";
    skill->value = 1.5f;
    auto stun = std::make_shared<State>(StateType::Stun, ScopeUnit::All);
    stun->id = "State_B";
    skill->states.push_back(stun);

    EXPECT_EQ(ToJson(skill),
              R"({"id":"Skill_A","name":null,"desc":null,"icon":"Icons/Common/Skill","quality":0,"addFlag":false,)"
              R"("lockFlag":false,"power":1200,"addition":100,"star":"0","cover":"Icons/Skill/3","removable":true,)"
              R"("scopeUnit":0,"singleType":0,"fiveElement":0,"scopeTarget":0,"value":"1.5","randomNum":1,"type":0,)"
              R"("cooldown":1,"times":0,"ignoreDefense":"0","states":[{"id":"State_B","name":null,"desc":null,)"
              R"("icon":"Icons/Common/Talent","quality":0,"addFlag":true,"lockFlag":false,"power":0,"addition":100,)"
              R"("star":"0","cover":null,"removable":true,"scopeUnit":0,"singleType":0,"fiveElement":0,)"
              R"("scopeTarget":0,"value":"0","randomNum":1,"type":29,"scopeAttr":1,"probability":"1",)"
              R"("maxAddTimes":1,"addTimes":1,"sustainRound":1,"currentRound":0,"isBuff":true,"surplusValue":0,)"
              R"("clearable":true}],"assetId":"0","color":null})");
}

TEST_F(StoredFormTest, GoodsElixirsMaterialsAndGear) {
    Elixir elixir(ElixirType::Attack, 2);
    elixir.stateType = StateType::Attack;
    // Comes after stateType is set, because the id is put together from the elixir's fields:
    // Attack for the type, Attack for the state and 2 for the level.
    elixir.SetId();
    Equipment piece;
    piece.id = "Equipment_C";
    piece.attr.attack = 100;

    // Number forms differ between the classes and have to stay so: an elixir's level is the text
    // "2", a material's the bare 2. The energy elixir's first literal needs the delimiter ~
    // because its name ends in a bracket followed by a quote, which would close a plain raw
    // string.
    const std::pair<std::string, std::string_view> cases[] = {
        {ToJson(elixir),
         R"({"id":"Elixir_Attack_Attack_2","name":"二品凌风丹","desc":null,"icon":"Icons/Elixir/Attack","quality":1,)"
         R"("addFlag":true,"lockFlag":false,"power":200,"type":1,"stateType":1,"level":"2"})"},
        {ToJson(RawMaterialCatalogue::Get(RawMaterialType::Metal, 2)),
         R"({"id":"RawMaterial_Metal_2","name":"寒晶钢","desc":null,"icon":"Icons/RawMaterial/Metal_2","quality":1,)"
         R"("addFlag":true,"lockFlag":false,"power":0,"type":0,"level":2})"},
        {ToJson(AdvanceElixir(5)),
         R"({"id":"AdvanceElixir_5","name":"大乘丹","desc":null,"icon":"Icons/Elixir/Advance_1","quality":3,)"
         R"("addFlag":true,"lockFlag":false,"power":0,"level":5})"},
        {ToJson(EnergyElixir(1)),
         R"~({"id":"EnergyElixir_1","name":"体力丹(小)","desc":"<color=green>摇钱树、冒险扫荡</color>所需材料",)~"
         R"("icon":"Icons/Elixir/EnergyElixir_1","quality":1,"addFlag":true,"lockFlag":false,"power":0,)"
         R"("value":"50","level":1})"},
    };
    for (const auto& [json, expected] : cases) EXPECT_EQ(json, expected);

    // The text is pinned up to the attack; what follows it in attr is left open.
    EXPECT_THAT(ToJson(piece),
                StartsWith(R"({"id":"Equipment_C","name":null,"desc":null,"icon":null,"quality":0,"addFlag":false,)"
                           R"("lockFlag":false,"power":100,"type":0,"fiveElement":0,"level":"1","levelAddition":0,)"
                           R"("author":null,"star":"0","attr":{"health":"0","attack":"100",)"));
}

TEST_F(StoredFormTest, ABagEntryOfAnOlderSaveReadsAsTheClassThatItNames) {
    // Both the long type name and the shorter tag in the detail must lead to Equipment. The count
    // may come quoted, and the member called unknown is passed over without failing the read.
    const auto entry = FromJson<InventoryItem>(
        R"({"id":"Equipment_X","count":"1","type":"Equipment, Kelmora, Version=0.0.0.0, Culture=neutral, )"
        R"(PublicKeyToken=null","detail":{"$type":"Equipment, Kelmora","id":"Equipment_X","name":"青玉坠",)"
        R"("quality":2,"addFlag":false,"power":12,"type":1,"fiveElement":3,"level":"60","star":"3",)"
        R"("attr":{"attack":"100"},"unknown":[1]}})");

    const auto piece = entry.GetDetail<Equipment>();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(entry.Type(), &Equipment::kClass);
    EXPECT_EQ(entry.count, 1);
    EXPECT_EQ(piece->GetName() + piece->GetCategory() + piece->GetLevel() + piece->GetExt(),
              "青玉坠+3戒指60级<color=#FF0000>火</color>");
    // The product is 7.5, so three stars add 7 to the worth of the attributes; the 12 stored in
    // the entry is not used.
    EXPECT_EQ(piece->Power(), piece->attr.Power() + 7);  // 100 × 3 / 200 × 5, cut down
}

TEST_F(StoredFormTest, AFragmentInAMailIsReadAsWhatItIs) {
    for (const std::string kind : {"HeroFragment", "ElixirFragment", "EquipmentFragment"}) {
        // Doubled braces are fmt's way of writing single ones. The entry has no id, no outer type
        // and no addFlag, so the tag alone has to settle the class.
        const auto entry =
            FromJson<InventoryItem>(fmt::format(R"({{"count":"2","detail":{{"$type":"{}, Kelmora"}}}})", kind));
        EXPECT_EQ(entry.Type()->name, kind);
        EXPECT_TRUE(entry.detail->addFlag);
        // An id missing from the text is made up on reading. MatchesRegex takes the id as a whole,
        // so an eleventh character after the underscore would fail.
        EXPECT_THAT(entry.detail->id, testing::MatchesRegex(kind + "_[A-Z0-9]{10}"));
    }
}

}  // namespace
}  // namespace kelmora
