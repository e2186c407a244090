/*
 * Checks the fixed tables behind growth: experience and realms by level, star costs and bonuses,
 * and the element cycles. The functions are called directly with no fixture, as nothing here is
 * random or stored.
 */
#include <gmock/gmock.h>

#include "game/model/FiveElementReact.h"
#include "game/model/HeroStarInfo.h"
#include "game/model/LevelConfig.h"

namespace kelmora {
namespace {

// A realm spans 30 levels, and a level costs 50 * level * (realm + 1): 31 * 50 * 2 = 3100 and 240
// * 50 * 8 = 96000. Levels outside 1 to 240 are held to the nearest end for experience, name and
// realm. The bottleneck test uses the level as given, so 999 is none although 240 is.
TEST(LevelConfigTest, RealmsAndExperienceTurnAtTheBottlenecks) {
    const struct {
        int level;
        int exp;
        const char* name;
        int realm;
        bool bottleneck;
    } cases[] = {{1, 50, "炼气前期", 0, false},   {10, 500, "炼气前期", 0, false},   {11, 550, "炼气中期", 0, false},
                 {30, 1500, "炼气后期", 0, true}, {31, 3100, "筑基前期", 1, false},  {240, 96000, "飞升后期", 7, true},
                 {-40, 50, "炼气前期", 0, false}, {999, 96000, "飞升后期", 7, false}};
    for (const auto& row : cases) {
        EXPECT_EQ(LevelConfig::GetLevelExp(row.level), row.exp) << row.level;
        EXPECT_EQ(LevelConfig::GetSetpFullName(row.level), row.name) << row.level;
        EXPECT_EQ(LevelConfig::GetStep(row.level), row.realm) << row.level;
        EXPECT_EQ(LevelConfig::IsLevelStep(row.level), row.bottleneck) << row.level;
    }
    // Reaching the first bottleneck.
    int needed = 0;
    // Stops before the bottleneck level itself: 50 * (1 + 2 + ... + 29) = 50 * 435 = 21750.
    for (int level = 1; level < LevelConfig::levelStep; ++level) needed += LevelConfig::GetLevelExp(level);
    EXPECT_EQ(needed, 21750);
}

TEST(HeroStarInfoTest, CostsAreHeldToTheTableAndBonusesComeEveryThirdStar) {
    EXPECT_EQ(HeroStarInfo::GetStarStoneNum(0), 100);
    EXPECT_EQ(HeroStarInfo::GetStarStoneNum(10), 2000);
    EXPECT_EQ(HeroStarInfo::GetSpiritNum(9), 900);
    EXPECT_THAT(HeroStarInfo::GetStepAddition(HeroType::Mage, 5), testing::IsEmpty());
    // FieldsAre matches by position, so the order of the fields in the bonus record matters here.
    EXPECT_THAT(HeroStarInfo::GetStepAddition(HeroType::Mage, 6),
                testing::ElementsAre(testing::FieldsAre(6, StateType::Penetrate, 0.3f)));
}

TEST(FiveElementReactTest, OnlyTheNextInACycleOrAllEarnsTheBonus) {
    using enum FiveElement;
    // The order carries the rule: each element generates the next one and controls the one after
    // that. The index wraps around, so Tu generates Jin and Huo controls Jin.
    constexpr std::array kGenerating = {Jin, Shui, Mu, Huo, Tu};
    for (std::size_t i = 0; i < kGenerating.size(); ++i) {
        const FiveElement source = kGenerating[i];
        for (std::size_t ahead = 0; ahead < kGenerating.size(); ++ahead) {
            const FiveElement target = kGenerating[(i + ahead) % kGenerating.size()];
            EXPECT_EQ(FiveElementReact::GetGenerationAddition(source, target), ahead == 1 ? 0.2f : 0);
            EXPECT_EQ(FiveElementReact::GetControllingAddition(source, target), ahead == 2 ? 0.2f : 0);
        }
        EXPECT_EQ(FiveElementReact::GetGenerationAddition(All, source), 0.2f);
        EXPECT_EQ(FiveElementReact::GetControllingAddition(source, All), 0.2f);
    }
}

}  // namespace
}  // namespace kelmora
