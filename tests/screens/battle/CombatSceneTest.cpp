#include <gmock/gmock.h>

#include "game/model/HeroBuilder.h"
#include "game/model/SkillAsset.h"
#include "game/model/UserBattleArray.h"
#include "support/screens/ScreenFixture.h"

namespace kelmora {
namespace {

class CombatSceneTest : public ScreenFixture {
protected:
    void SetUp() override {
        CreatePlayer();
        Enter("Home");
    }

    bool Shows(std::string_view text) { return std::ranges::count(Texts(), text) > 0; }

    // A hero who outlasts the round, and casts the catalogue's entry at once.
    static std::shared_ptr<HeroInfo> Caster(const SkillAsset& asset) {
        auto hero = HeroBuilder::RandomHero();
        hero->initAttr.health = 1e9f;
        auto skill = std::make_shared<Skill>(asset.skillType, asset.scopeUnit);
        skill->name = asset.name;
        skill->assetId = asset.id;
        skill->value = 0.1f;
        skill->scopeTarget = asset.skillType == SkillType::Attack ? BaseScope::kEnemySide : BaseScope::kOwnSide;
        hero->skills = {skill};
        return hero;
    }
};

// Ten casters a battle, until every effect of the catalogue has played out in a watched round.
TEST_F(CombatSceneTest, EveryEffectOfTheCatalogueStrikesOnTheField) {
    const auto& assets = SkillAssetUtil::GetSkillAssets();
    ASSERT_FALSE(assets.empty());
    MyHero& roster = Player::Current().myHero;
    for (std::size_t next = 0; next < assets.size();) {
        HeroTeam left, right;
        for (HeroTeam* side : {&left, &right}) {
            for (auto& hero : *side) hero = Caster(assets[next++ % assets.size()]);
        }
        roster.list.resize(1);
        for (const auto& hero : left) roster.Add(hero);
        roster.SetBattleArray(left);
        GameManager::gm->battleType = BattleType::Fight;
        GameManager::gm->enemyTeam = right;
        Enter("Combat");

        // A round of ten casts takes about half a minute.
        bool roundOver = false;
        for (double waited = 0; waited < 120 && !roundOver; waited += 0.5) {
            Wait(0.5, 0.05);
            roundOver = Shows("回合 2/15");
        }
        EXPECT_TRUE(roundOver) << "up to the entry " << next;
    }
}

TEST_F(CombatSceneTest, ASaveThatHasLostItsLeaderStillFightsAndShowsItsFigures) {
    MyHero& roster = Player::Current().myHero;
    roster.list = {HeroBuilder::RandomHero()};
    roster.SetBattleArray({roster.list[0]});
    GameManager::gm->battleType = BattleType::Fight;
    GameManager::gm->enemyTeam = {HeroBuilder::RandomHero()};
    Enter("Combat");
    Wait(4);
    Click("SkipBtn");
    Wait(2);
    Click("DamageBtn");
    Wait(0.5);
    EXPECT_TRUE(Shows("战斗统计"));
}

TEST_F(CombatSceneTest, TheSpeedButtonTogglesAndLeavingTheBattleSlowsDownAgain) {
    Player::Current().myHero.SetBattleArray({Player::Current().myHero.Leader()});
    GameManager::gm->battleType = BattleType::Stage;
    GameManager::gm->enemyTeam = {HeroBuilder::RandomHero()};
    Enter("Combat");
    Click("TimeScaleBtn");
    EXPECT_FLOAT_EQ(engine.TimeScale(), 1.25f);
    EXPECT_TRUE(Shows("×2"));
    Click("TimeScaleBtn");
    EXPECT_FLOAT_EQ(engine.TimeScale(), 1);
    EXPECT_TRUE(Shows("×1"));

    Click("TimeScaleBtn");
    Click("BackBtn");
    Step(3);
    EXPECT_EQ(engine.SceneName(), "Adventure");
    EXPECT_FLOAT_EQ(engine.TimeScale(), 1);
}

TEST_F(CombatSceneTest, AnotherPlayersNameHeadsTheDuelAndItsFiguresAsTyped) {
    MyHero& roster = Player::Current().myHero;
    roster.SetBattleArray({roster.Leader()});
    auto opponent = std::make_shared<UserBattleArray>();
    opponent->nickName = "<b>恶</b>";
    GameManager::gm->battleType = BattleType::Fight;
    GameManager::gm->enemyBattleArray = opponent;
    GameManager::gm->enemyTeam = {HeroBuilder::RandomHero()};
    Enter("Combat");
    EXPECT_TRUE(Shows("<b>恶</b>"));
    Wait(4);
    Click("SkipBtn");
    for (double waited = 0; waited < 120 && !Shows("当前战斗：切磋"); waited += 1) Wait(1, 0.05);
    Click("DamageBtn");
    Wait(0.5);
    EXPECT_EQ(std::ranges::count(Texts(), "<b>恶</b>"), 2);  // on the field, and above its figures
}

}  // namespace
}  // namespace kelmora
