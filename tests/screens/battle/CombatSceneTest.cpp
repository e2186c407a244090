#include <set>

#include <gmock/gmock.h>

#include "engine/ui/Appearance.h"
#include "engine/ui/Text.h"
#include "game/model/HeroBuilder.h"
#include "game/model/SkillAsset.h"
#include "game/model/UserBattleArray.h"
#include "screens/battle/ChallengeAdditionPopup.h"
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
    Handle<Object> label;
};

std::vector<DrawnText> FloatingTexts(Object& layer) {
    std::vector<DrawnText> drawn;
    for (Object& label : layer.Children()) {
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
        drawn.push_back({label.Require<Text>().VisibleText(), Rect::Around(rect.Center() + offset, size), label});
    }
    return drawn;
}

// A text asked for at `now` comes within the longest delay, or else right in its turn after its figure's last one.
bool InTime(const FloatingCourse& course, double now, const std::vector<FloatingCourse>& before) {
    double turn = now;
    for (const FloatingCourse& other : before) {
        if (other.owner == course.owner) turn = std::max(turn, other.time + kFloatingTextSpacing);
    }
    return course.time >= turn - 1e-9 && course.time <= std::max(now + kLongestTextDelay, turn) + 1e-9;
}

// Plans each text in turn, as the field asks for them, and checks every pair on its whole way.
void ExpectApartAndInside(const std::vector<std::tuple<int, Vec2, Vec2, double>>& asked) {
    std::vector<FloatingCourse> flying;
    for (const auto& [owner, start, size, now] : asked) {
        const FloatingCourse course = PlanFloatingText(owner, start, size, now, flying);
        EXPECT_TRUE(InTime(course, now, flying)) << "a text of figure " << owner << " waits " << course.time - now;
        flying.push_back(course);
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
                EXPECT_GE(flying[i].time - flying[j].time, kFloatingTextSpacing - 1e-9) << "out of turn: " << i;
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

// The texts of one figure come in the order asked for, a moment apart, even where a lift would clear them sooner.
TEST(FloatingTextTest, ThreeTextsAskedForOverOneFigureAtOnceAppearAtLeast150MillisecondsApart) {
    std::vector<FloatingCourse> flying;
    for (int n = 0; n < 3; ++n) flying.push_back(PlanFloatingText(0, {134, 370}, {90, 22}, 1, flying));
    EXPECT_DOUBLE_EQ(flying[0].time, 1);
    EXPECT_GE(flying[1].time, 1.15 - 1e-9);
    EXPECT_GE(flying[2].time, flying[1].time + 0.15 - 1e-9);
    EXPECT_LE(flying[2].time, 1 + kLongestTextDelay);
}

// A skill's many hits, its states and a heal on one figure, while its neighbours show theirs: each text starts as soon
// as its turn on the figure allows, or within the longest delay, and rises from close to its place over the figure.
TEST(FloatingTextTest, ABurstOfTextsOnOneFigureComesInTimeAndStaysOverIt) {
    constexpr double kNow = 3;
    constexpr Vec2 kAbove{134, 370};
    std::vector<FloatingCourse> flying;
    for (const auto& [owner, start] : {std::pair{2, Vec2{50, 306}}, {3, {50, 438}}, {1, {134, 504}}}) {
        flying.push_back(PlanFloatingText(owner, start, {150, 31}, kNow, flying));
        flying.push_back(PlanFloatingText(owner, start, {90, 22}, kNow, flying));
    }
    for (int n = 0; n < 16; ++n) {
        const Vec2 size = n % 3 == 0 ? Vec2{150, 31} : n % 3 == 1 ? Vec2{90, 22} : Vec2{160, 18};
        const FloatingCourse course = PlanFloatingText(0, kAbove, size, kNow, flying);
        EXPECT_TRUE(InTime(course, kNow, flying)) << n << " waits " << course.time - kNow;
        flying.push_back(course);
        EXPECT_FLOAT_EQ(course.start.x, kAbove.x) << n;
        EXPECT_LE(kAbove.y - course.start.y, kHighestTextLift) << n;
        EXPECT_GE(kAbove.y - course.start.y, -kDeepestTextDrop) << n;
    }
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

    // A late-game team against five late-game heroes: crits, heals and states on every side.
    void EnterALateGameFight() {
        LateGame::Fill(Player::Current());
        GameManager::gm->battleType = BattleType::Fight;
        HeroTeam enemies;
        for (auto& hero : enemies) hero = LateGame::MakeHero();
        GameManager::gm->enemyTeam = enemies;
        Enter("Combat");
    }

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
    EnterALateGameFight();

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

// A skipped battle shows no texts: neither those that were still waiting for their turn as the player pressed skip,
// nor those of the blows under way, which land before the rest is resolved at once.
TEST_F(CombatSceneTest, NoTextComesUpAfterTheBattleIsSkipped) {
    EnterALateGameFight();

    // Until a figure has more texts than it can show at once, so that some wait.
    const auto waiting = [&] {
        std::ptrdiff_t labels = 0;
        for (const Object& label : Find("Texts")->Children()) labels += label.IsActiveSelf() ? 1 : 0;
        return labels > std::ssize(FloatingTexts(*Find("Texts"))) + 2;
    };
    for (int frame = 0; frame < 60 * 40 && !(waiting() && Find("SkipBtn").IsShown()); ++frame) Step();
    ASSERT_TRUE(waiting());
    std::vector<Handle<Object>> shown;
    for (const DrawnText& text : FloatingTexts(*Find("Texts"))) shown.push_back(text.label);

    Click("SkipBtn");
    for (int frame = 0; frame < 60 * 5; ++frame) {
        for (const DrawnText& text : FloatingTexts(*Find("Texts"))) {
            if (std::ranges::find(shown, text.label) != shown.end()) continue;
            ADD_FAILURE() << text.text << " came up after the skip";
            shown.push_back(text.label);
        }
        Step();
    }
    EXPECT_NE(engine.FindActive("ResultWrapper"), nullptr) << "the skipped battle ends as it would";
}

// The wave's end silences the texts still waiting; the next wave of a challenge speaks again.
TEST_F(CombatSceneTest, TheTextsOfAChallengeComeBackInItsNextWave) {
    LateGame::Fill(Player::Current());
    GameManager::gm->battleType = BattleType::Challenge;
    GameManager::gm->enemyTeam = {HeroBuilder::RandomHero()};
    Enter("Combat");

    ChallengeAdditionPopup* choice = nullptr;
    for (int frame = 0; frame < 60 * 120 && choice == nullptr; ++frame) {
        Step();
        choice = Canvas()->GetComponentInChildren<ChallengeAdditionPopup>();
    }
    ASSERT_NE(choice, nullptr) << "the first wave is won";
    ASSERT_FALSE(choice->list.empty());
    choice->submit(choice->list.front());

    bool spoke = false;
    for (int frame = 0; frame < 60 * 20 && !spoke; ++frame) {
        Step();
        spoke = !FloatingTexts(*Find("Texts")).empty();
    }
    EXPECT_TRUE(spoke) << "no text came up in the second wave";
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
