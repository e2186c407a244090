/*
 * Checks the texts, rolls and grading of equipment. Exact results come from scripted random
 * numbers, which the builder uses up in the order of its draws, so a draw added or moved in
 * RandomEquipment shifts the meaning of the numbers after it. Other tests roll many pieces and
 * compare the set of outcomes or a range.
 */
#include <algorithm>
#include <set>

#include "game/model/Equipment.h"
#include "game/model/EquipmentBuilder.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

using EquipmentBuilder::RandomEquipment;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using EquipmentTest = PlayerFixture;

// Large enough for rare outcomes to turn up. The tests that demand a complete set of counts or
// icons rely on it, so a much lower number would make them fail by chance.
constexpr int kRolls = 2000;

// Counts the extended attributes a piece received, taking a value of 0 as not drawn.
int ExtendedCount(const Equipment& piece) {
    return static_cast<int>(std::ranges::count_if(
        kAttrMembers, [&](const AttrMember& member) { return !member.IsBase() && piece.attr[member] != 0; }));
}

TEST_F(EquipmentTest, TheTooltipShowsEnhancementAndTheBonusOfASuitedWearer) {
    const auto piece = std::make_shared<Equipment>();
    piece->name = "青玉坠";
    piece->fiveElement = FiveElement::Huo;
    piece->level = 12;
    piece->attr = {.health = 1000, .attack = 100, .dodge = 0.02f};
    EXPECT_EQ(piece->GetName() + piece->GetInfo(), "青玉坠");

    piece->star = 10;
    piece->author = "玄枢子";
    EXPECT_EQ(piece->GetName() + piece->GetInfo(), "青玉坠+10<color=green>+10</color>");
    EXPECT_EQ(piece->GetDesc(),
              "12级 <color=green>战力295</color>\n生命<color=green> +1050</color>\n攻击<color=green> +105</color>\n"
              "闪避<color=green> +2%</color>\n锻造者 <color=green>玄枢子</color>");

    const auto wearer = AddHero();
    // The hero wears a copy, so the bonus must be found without comparing the address of the piece
    // with the one worn.
    wearer->equipments[0] = ShallowCopy(*piece);
    wearer->fiveElement = FiveElement::Shui;
    EXPECT_EQ(piece->GetAddition(), 0);
    // A wearer of the same element, or of All, earns 15%: 15 on the 100 attack and 0.3% on the 2%
    // dodge.
    for (FiveElement suited : {FiveElement::Huo, FiveElement::All}) {
        wearer->fiveElement = suited;
        EXPECT_THAT(piece->GetDesc(), AllOf(HasSubstr("+105 (+15)<"), HasSubstr("+2% (+0.3%)<")));
    }
}

TEST_F(EquipmentTest, TheHighestRollsAtTheHighestLevel) {
    // The name, the element, the profile, four base attributes, and the growth.
    GameRandom().Script({0, 1, 0.3, 1, 1, 1, 1, 1});
    // The element roll of 1 lands on the last choice, Tu, and the profile roll of 0.3 on the
    // second of four, since 0.3 * 4 = 1.2.
    const auto piece = RandomEquipment(EquipmentType::Ring, 240, ValueMode::Max);

    EXPECT_THAT(piece->id, testing::MatchesRegex("Equipment_[A-Z0-9]{10}"));
    EXPECT_EQ(piece->fiveElement, FiveElement::Tu);
    EXPECT_EQ(piece->quality, 4);
    EXPECT_EQ(piece->attr.health, 600 * 240);
    EXPECT_EQ(piece->attr.speed, 3 * 240);
    EXPECT_FLOAT_EQ(piece->levelAddition, 0.0004f);
}

TEST_F(EquipmentTest, ExtendedAttributesGrowWithTheLevelAndFinalDamageByHalf) {
    for (int i = 0; i < kRolls / 10; ++i) {
        const auto piece = RandomEquipment(200, ValueMode::Max);
        for (const AttrMember& member : kAttrMembers) {
            const float value = piece->attr[member];
            if (member.IsBase() || value == 0) continue;
            // Final damage members are stored at half, so they are doubled before the comparison.
            // With a growth of 0.0004, level 200 adds 0.08: a usual member of 0.098 passes, and so
            // does a final damage member of 0.049.
            const float whole = AttrUtil::IsFinalDamage(member.stateType) ? value * 2 : value;
            EXPECT_NEAR(whole - piece->levelAddition * 200, 0.018f, 0.0045f) << member.name;
        }
    }
}

TEST_F(EquipmentTest, OnlyAForgedPieceIsSignedAndCanHaveFourExtendedAttributes) {
    std::set<int> found, forged;
    std::set<std::string> icons;
    for (int i = 0; i < kRolls; ++i) {
        const auto find = RandomEquipment(1);
        const auto work = RandomEquipment(EquipmentType::Ring, 1, ValueMode::Default, true);
        // Joining both authors around a slash checks two things at once: nothing before it for the
        // find, and the signature after it for the forged piece.
        ASSERT_EQ(find->author + "/" + work->author, "/玄枢子");
        found.insert(ExtendedCount(*find));
        forged.insert(ExtendedCount(*work));
        icons.insert(find->icon);
    }
    EXPECT_THAT(found, ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(forged, ElementsAre(0, 1, 2, 3, 4));
    // One term for each kind of equipment, 71 icons in all. The exact size means that no icon is
    // left out of the draw.
    EXPECT_EQ(icons.size(), 17u + 20 + 17 + 17);
}

TEST_F(EquipmentTest, AFindIsGradedByItsPowerWithinItsProfile) {
    const std::array<std::array<int, 3>, 4> thresholds = {
        {{92, 127, 191}, {107, 139, 200}, {100, 135, 199}, {73, 105, 166}}};

    for (std::size_t profile = 0; profile < thresholds.size(); ++profile) {
        std::set<int> qualities;
        for (int i = 0; i < kRolls; ++i) {
            // The third number picks the profile: 0.1, 0.35, 0.6 and 0.85 each fall inside their
            // own quarter of the range from 0 to 1.
            GameRandom().Script({0, 0, static_cast<double>(profile) / 4 + 0.1});
            // Gold is too rare to wait for: every other piece gets the top of the top quarter in its next six rolls.
            if (i % 2 == 0) GameRandom().Script({0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1});
            const auto piece = RandomEquipment(EquipmentType::Shoes, 1, ValueMode::Default);
            // These two are halved after the grading.
            if (piece->attr.damageAddition != 0 || piece->attr.damageReduction != 0) continue;

            const int power = piece->attr.Power();
            // A threshold must be exceeded, not just met. In profile 0 a power of 130 passes 92
            // and 127 and gives quality 3, while exactly 127 gives 2.
            const auto passed = std::ranges::count_if(thresholds[profile], [=](int needed) { return power > needed; });
            ASSERT_EQ(piece->quality, 1 + passed) << "power " << power << " in profile " << profile;
            qualities.insert(piece->quality);
        }
        // Quality 4 may appear but is not demanded.
        EXPECT_THAT(qualities, testing::IsSupersetOf({1, 2, 3}));
    }
}

}  // namespace
}  // namespace kelmora
