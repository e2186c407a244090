// Opponents' teams: the published team of another player, as the arena and a duel fight it.
//
// The input is the team's record as the server hands it on. Its formation and sect arts are parsed, a battle against
// it is started and skipped, and it must come to its result within a bound of steps, without a fault.
#include "engine/core/Log.h"
#include "engine/io/PreferenceStore.h"
#include "fuzz/Fuzz.h"
#include "fuzz/Silence.h"
#include "game/battle/Battle.h"
#include "game/model/HeroBuilder.h"
#include "support/game/FakeServer.h"

namespace kelmora::fuzz {
namespace {

constexpr std::int64_t kStartTime = 1'767'268'800;
constexpr int kMostSteps = 2000;
constexpr double kStepSeconds = 0.5;

class Watcher final : public BattlePresenter {
public:
    void ShowResult(const BattleResult&) override { over = true; }
    bool over = false;
};

}  // namespace
}  // namespace kelmora::fuzz

KELMORA_FUZZ_TARGET(input) {
    using namespace kelmora;
    using namespace kelmora::fuzz;

    const LogCapture quiet;
    ManualClock clock(kStartTime);
    Engine engine(clock, 1);
    engine.Install<PreferenceStore>();
    InstallFakeServer(engine);

    auto opponent = TryFromJson<std::shared_ptr<UserBattleArray>>(input).value_or(nullptr);
    if (!opponent || !opponent->ParseFormation()) return;
    (void)Avatar::Parse(opponent->avatar);

    Silence notices;
    Player& player = engine.Root().AddChild("GameManager").AddComponent<Player>(notices);
    player.Init();
    player.now = kStartTime;
    const auto leader = HeroBuilder::StartingLeader();
    player.myHero.Add(leader);
    player.myHero.SetBattleArray({leader});

    for (const BattleType type : {BattleType::Arena, BattleType::Fight}) {
        Watcher watcher;
        Battle battle(player, {.type = type, .enemyTeam = opponent->heroList, .enemyBattleArray = opponent}, watcher);
        battle.Start();
        (void)battle.GetEnemyTeamName();
        (void)battle.GetEnemyAvatar();
        for (const BattleUnit* unit : battle.Team(BattleSide::Right)) (void)unit->heroInfo->GetHeroName();
        battle.HandleSkip();
        for (int step = 0; step < kMostSteps && !watcher.over; ++step) battle.Advance(kStepSeconds);
        Promise(watcher.over, "a battle against any team comes to its result");
        (void)battle.Statistics(BattleSide::Right);
    }
    engine.Tick(1);
    Promise(engine.TakeFaults().empty(), "a foreign team causes no fault");
}
