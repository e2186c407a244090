#include <set>

#include <gmock/gmock.h>

#include "engine/ui/Appearance.h"
#include "engine/ui/Text.h"
#include "game/model/HeroBuilder.h"
#include "game/model/SkillAsset.h"
#include "game/model/UserBattleArray.h"
#include "screens/battle/combat/FloatingText.h"
#include "support/game/LateGame.h"
#include "support/screens/OnCanvas.h"
#include "support/screens/ScreenFixture.h"

namespace kelmora {
namespace {

// A floating text as it is drawn in this frame, if it can be seen: its box with its pop and its rise.
struct DrawnText {
    std::string text;
    Rect box;
};

std::vector<DrawnText> FloatingTexts(const Object& layer) {
    std::vector<DrawnText> drawn;
    for (const Object& label : layer.Children()) {
        if (!label.IsActiveInHierarchy()) continue;
        const Rect rect = label.CanvasRect();
        Vec2 offset;
        Vec2 scale{1, 1};
        float opacity = 1;
        for (const Posed* posed : label.GetComponentsInChildren<Posed>()) {
            if (&posed->GetObject() != &label) continue;
            offset = offset + posed->pose.offset;
            scale = {scale.x * posed->pose.scale.x, scale.y * posed->pose.scale.y};
            opacity *= posed->pose.tint.a;
        }
        if (opacity <= 0) continue;
        const Vec2 size{rect.width * scale.x, rect.height * scale.y};
        drawn.push_back({label.Require<Text>().VisibleText(), Rect::Around(rect.Center() + offset, size)});
    }
    return drawn;
}

// Plans each text in turn, as the field asks for them, and checks every pair on its whole way.
void ExpectApartAndInside(const std::vector<std::tuple<int, Vec2, Vec2, double>>& asked) {
    std::vector<FloatingCourse> flying;
    for (const auto& [owner, start, size, now] : asked) {
        flying.push_back(PlanFloatingText(owner, start, size, now, flying));
        EXPECT_LE(flying.back().time - now, 1.0) << "a text of figure " << owner << " waits too long";
    }
    for (double now = 0; now < 4; now += 1.0 / 240) {
        for (std::size_t i = 0; i < flying.size(); ++i) {
            const auto box = flying[i].BoxAt(now);
            if (!box) continue;
            EXPECT_TRUE(WithinCanvas(*box)) << "text " << i << " at " << now;
            for (std::size_t j = i + 1; j < flying.size(); ++j) {
                const auto other = flying[j].BoxAt(now);
                EXPECT_FALSE(other && box->Overlaps(*other)) << "texts " << i << " and " << j << " at " << now;
            }
        }
    }
    for (std::size_t i = 1; i < flying.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (flying[j].owner == flying[i].owner) {
                EXPECT_GE(flying[i].time, flying[j].time) << "out of turn: " << i;
            }
        }
    }
}

// Six texts of one blow on one figure, and a neighbour's at the same moment: they rise one above the other.
TEST(FloatingTextTest, TextsThatStartTogetherRiseApart) {
    constexpr Vec2 kWord{90, 22};
    constexpr Vec2 kCrit{150, 31};
    ExpectApartAndInside({{0, {134, 370}, kCrit, 1},
                          {0, {134, 370}, kWord, 1},
                          {0, {134, 390}, {102, 18}, 1},
                          {0, {134, 370}, kWord, 1},
                          {0, {134, 370}, kWord, 1.05},
                          {0, {134, 370}, kWord, 1.1},
                          {2, {50, 306}, kWord, 1},
                          {3, {50, 438}, kCrit, 1.02}});
}

// A long state on a figure at the edge, and texts at the top and the foot of the field.
TEST(FloatingTextTest, TextsKeepInsideTheCanvasAllTheWay) {
    ExpectApartAndInside({{9, {355, 570}, {160, 18}, 0},
                          {7, {355, 306}, {160, 18}, 0},
                          {5, {271, 20}, {90, 22}, 0},
                          {4, {50, 719}, {120, 31}, 0},
                          {6, {200, 370}, {270, 22}, 0}});
}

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

// Crits, heals and the states of two late-game teams, first at the usual speed and then at the doubled one.
TEST_F(CombatSceneTest, FloatingTextsStayOnTheCanvasAndNeverCoverEachOther) {
    LateGame::Fill(Player::Current());
    GameManager::gm->battleType = BattleType::Fight;
    HeroTeam enemies;
    for (auto& hero : enemies) hero = LateGame::MakeHero();
    GameManager::gm->enemyTeam = enemies;
    Enter("Combat");

    std::set<std::string> seen;
    int crossings = 0;
    for (const bool doubled : {false, true}) {
        if (doubled) Click("TimeScaleBtn");
        ASSERT_FLOAT_EQ(engine.TimeScale(), doubled ? 1.25f : 1);
        for (int frame = 0; frame < 60 * 12; ++frame) {
            Step();
            const std::vector<DrawnText> texts = FloatingTexts(*Find("Texts"));
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const Rect& box = texts[i].box;
                seen.insert(texts[i].text);
                EXPECT_TRUE(WithinCanvas(box))
                    << texts[i].text << " is cut at " << box.x << "," << box.y << (doubled ? " at ×2" : " at ×1");
                for (std::size_t j = i + 1; j < texts.size(); ++j) {
                    if (!box.Overlaps(texts[j].box)) continue;
                    if (++crossings <= 5) {
                        ADD_FAILURE() << texts[i].text << " covers " << texts[j].text
                                      << (doubled ? " at ×2" : " at ×1");
                    }
                }
            }
        }
    }
    EXPECT_EQ(crossings, 0);
    const auto any = [&](auto holds) { return std::ranges::any_of(seen, holds); };
    EXPECT_TRUE(any([](const std::string& text) { return text.starts_with("暴击"); }));
    EXPECT_TRUE(any([](const std::string& text) { return text.find('%') != std::string::npos; }));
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
