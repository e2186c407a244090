// Many battles between rolled teams of every grade, watched, skipped from the start and skipped at a random moment.
// Whatever the rolls, each must end once, within the round limit, with every health in range and nothing shown after.
#include <cmath>

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "fight/FightFixture.h"
#include "game/battle/Battle.h"
#include "game/battle/ladders/EnemyTeam.h"

namespace kelmora {
namespace {

using testing::IsEmpty;

constexpr int kBattles = 3000;
// Coarse frames are enough: the battle's clock runs every step at its own moment whatever the frame.
constexpr double kFrame = 0.1;
// A watched battle of 15 full rounds lasts a few minutes of engine time.
constexpr double kLongestBattle = 3600;

enum class Watching { Watched, SkippedAtOnce, SkippedLater };

class SeededBattlesTest : public FightFixture {
protected:
    static HeroTeam RollTeam() {
        Random& random = GameRandom();
        const int level = random.Range(1, 241);
        const EnemyGrade grade{.level = level,
                               .valueMode = static_cast<ValueMode>(random.Range(0, kEnumCount<ValueMode>)),
                               .star = random.Range(0, 10),
                               .gearLevel = random.Range(0, 2) == 0 ? 0 : level};
        HeroTeam team = RollEnemyTeam(grade);
        // Now and then a slot stays empty, but never all of them.
        for (int slot = 1; slot < kTeamSize; ++slot) {
            if (random.Range(0, 4) == 0) team[slot] = nullptr;
        }
        return team;
    }

    void PutInFormation(const HeroTeam& team) {
        Roster().list.resize(1);  // the leader
        for (const auto& hero : team) {
            if (hero) Roster().list.push_back(hero);
        }
        Roster().SetBattleArray(team);
    }

    // Describes the first thing that went wrong, or gives nothing.
    std::string Fight(Watching watching) {
        presenter = {};
        PutInFormation(RollTeam());
        Battle battle(*player, {.type = BattleType::Fight, .enemyTeam = RollTeam()}, presenter);
        battle.Start();

        const double skipAt = watching == Watching::SkippedAtOnce ? 0 : GameRandom().Range(0.0f, 120.0f);
        double now = 0;
        while (presenter.results == 0 && now < kLongestBattle) {
            if (watching != Watching::Watched && now >= skipAt) battle.HandleSkip();
            battle.Advance(kFrame);
            now += kFrame;
            if (battle.CurrentRound() > kMaxRound) return "a round past the limit";
        }
        // A late press and more time change nothing.
        battle.HandleSkip();
        battle.Advance(kLongestBattle);

        if (presenter.results != 1 || presenter.waveEnds != 1)
            return fmt::format("{} ends and {} results", presenter.waveEnds, presenter.results);
        if (presenter.highestRound > kMaxRound) return "a round past the limit";
        if (!presenter.afterEnd.empty()) return "shown after the end: " + presenter.afterEnd.front();
        if (!presenter.faults.empty()) return presenter.faults.front();
        for (const BattleSide side : {BattleSide::Left, BattleSide::Right}) {
            for (const BattleUnit* unit : battle.Team(side)) {
                if (unit->Health() < 0 || unit->Health() > unit->MaxHealth() || std::isnan(unit->Health()))
                    return fmt::format("{} ends with {} of {}", unit->heroInfo->name, unit->Health(),
                                       unit->MaxHealth());
            }
        }
        return {};
    }
};

TEST_F(SeededBattlesTest, EveryBattleEndsOnceWithinTheRoundLimitWithEveryHealthInRange) {
    constexpr Watching kWays[] = {Watching::Watched, Watching::SkippedAtOnce, Watching::SkippedLater};
    int won = 0;
    for (int seed = 1; seed <= kBattles; ++seed) {
        GameRandom().Seed(static_cast<std::uint64_t>(seed));
        const Watching watching = kWays[seed % 3];
        const std::string fault = Fight(watching);
        ASSERT_THAT(fault, IsEmpty()) << "seed " << seed << ", way " << seed % 3;
        won += presenter.lastResult->successFlag;
    }
    // Both sides win some: the rolls do give battles of every kind.
    EXPECT_GT(won, kBattles / 10);
    EXPECT_LT(won, kBattles - kBattles / 10);
}

}  // namespace
}  // namespace kelmora
