/*
 * Checks how attributes are weighed, named, stored and rolled. Whole attribute sets are compared
 * through ToJson, so a difference in a stored member or in the power shows up in the text. Where
 * an exact result is needed, the rolled values come from a constant function or from a script.
 */
#include "game/model/Attr.h"
#include "game/model/AttrBuilder.h"
#include "game/model/SectArts.h"
#include "support/game/StoreFixture.h"

namespace kelmora {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

using AttrTest = StoreFixture;

TEST_F(AttrTest, PowerWeighsHealthByATenthAndFractionsByAThousand) {
    EXPECT_EQ(Attr().Power(), 0);
    EXPECT_EQ(Attr{.health = 1995}.Power(), 199);
    // 2000 / 10 + 150 + 100 + 20 + 0.05 * 1000 = 520. In the line above, 1995 / 10 = 199.5 loses
    // its fraction.
    EXPECT_EQ((Attr{2000, 150, 100, 20, 0.05f}.Power()), 520);
}

TEST_F(AttrTest, EveryRowAddressesTheMemberThatItsStateTypeNames) {
    for (const AttrMember& member : kAttrMembers) {
        std::string name(EnumName(member.stateType));
        name.front() = static_cast<char>(std::tolower(name.front()));
        EXPECT_EQ(member.name, name);
        // Compares addresses: the lookup has to return the table's own row, not an equal copy.
        EXPECT_EQ(AttrUtil::FindMember(member.stateType), &member);
    }
    const Attr attr{.penetrate = 0.1f, .leech = 0.2f};
    EXPECT_EQ(attr[*AttrUtil::FindMember(StateType::Leech)], 0.2f);
    EXPECT_EQ(AttrUtil::FindMember(StateType::Shield), nullptr);
}

TEST_F(AttrTest, IsStoredAsTextsInDeclaredOrderWithItsPowerLast) {
    const std::string json = ToJson(Attr{.health = 2000, .penetrate = 0.125f});
    EXPECT_THAT(json, StartsWith(R"({"health":"2000","attack":"0","defense":"0","speed":"0","criticalStrike":"0",)"));
    EXPECT_THAT(json, HasSubstr(R"("dodge":"0","penetrate":"0.125","block":"0","leech":"0","throns":"0",)"));
    EXPECT_THAT(json, EndsWith(R"("damageReduction":"0","power":325})"));
    // The stored power is not taken over when reading; it is worked out again from the 7 attack.
    EXPECT_EQ(FromJson<Attr>(R"({"attack":7,"power":99999})").Power(), 7);
}

TEST_F(AttrTest, RandomExtAttrFillsDistinctExtendedMembersAndReachesThemAll) {
    const auto one = [] { return 1.0f; };
    for (int count : {0, 4, 22}) {
        Attr attr;
        AttrUtil::RandomExtAttr(attr, count, one);
        EXPECT_EQ(attr.Power(), count * 1000);
    }
    Attr attr;
    // A member drawn again is overwritten with 1, not added to. Otherwise 400 rolls would give
    // 400'000 instead of 22 members at 1000 each.
    for (int i = 0; i < 400; ++i) AttrUtil::RandomExtAttr(attr, 1, one);
    EXPECT_EQ(attr.Power(), 22'000);
}

TEST_F(AttrTest, BaseAttributesAreRolledInTheQuarterOfTheirClassRange) {
    EXPECT_EQ(ToJson(AttrBuilder::GetMinAttr(HeroType::Tank)), ToJson(Attr{1900, 110, 100, 10}));
    EXPECT_EQ(ToJson(AttrBuilder::GetMaxAttr(HeroType::Mage)), ToJson(Attr{1900, 200, 80, 35}));
    GameRandom().Script({0, 1, 0, 1});
    EXPECT_EQ(ToJson(AttrBuilder::GetAttr(HeroType::Warrior, ValueMode::Upper)), ToJson(Attr{1850, 182, 75, 28}));
}

TEST_F(AttrTest, SectArtsGiveTheirRatePerLevelAndOnlyReadTheStoreForThePlayer) {
    EXPECT_EQ(SectArts::GetAddition().Power(), 0);

    // The rates follow from these levels: 1000 health, 15 speed (3 * 15 = 45), 0.002 critical
    // strike and 0.001 damage addition per level.
    PlantText("attrLevel", R"({"health":"1","speed":"3","criticalStrike":"100","damageAddition":"100"})");
    EXPECT_EQ(ToJson(SectArts::GetAddition()),
              ToJson(Attr{.health = 1000, .speed = 45, .criticalStrike = 0.2f, .damageAddition = 0.1f}));
    // Levels passed in replace the stored ones, so the planted health is absent. 5000 * 2 = 10'000
    // attack, and a negative level gives 0.
    EXPECT_EQ(ToJson(SectArts::GetAddition({.attack = 5000, .defense = -3})), ToJson(Attr{.attack = 10'000}));
}

}  // namespace
}  // namespace kelmora
