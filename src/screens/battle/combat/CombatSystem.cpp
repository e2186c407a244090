/*
 * Puts a Battle on the screen. Start builds it from what GameManager carries over from the
 * previous scene and hands it this object, through which the battle shows its waves and results;
 * Update drives it forward by the frame time. A wave runs from ShowWave to ShowWaveEnd, after
 * which a result, a choice of additions or an invasion pause appears with a short delay. The
 * buttons act on the battle or leave the scene.
 */
#include "screens/battle/combat/CombatSystem.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "game/battle/Pacing.h"
#include "screens/battle/ChallengeAdditionPopup.h"
#include "screens/battle/combat/CombatResult.h"
#include "screens/battle/combat/InvadePause.h"
#include "screens/battle/combat/TeamInfo.h"
#include "screens/shell/GameManager.h"

namespace kelmora {
namespace {

// The field stays in view for so long after a wave, for the last to fall and the winners to cheer.
constexpr double kCurtainDelay = 0.7;

std::string SceneAfter(BattleType type) {
    switch (type) {
        case BattleType::Stage: return "Adventure";
        case BattleType::Challenge: return "Trial";
        case BattleType::Tower: return "Tower";
        case BattleType::Arena: return "Arena";
        // A fight can start from different scenes, so the manager remembers which one to return
        // to.
        case BattleType::Fight: return GameManager::gm->fromScene;
        case BattleType::Invade: break;
    }
    return "Home";
}

}  // namespace

void CombatSystem::Start() {
    const GameManager& manager = *GameManager::gm;
    // Comes first, because the title and the background below ask the battle for its type.
    battle_.emplace(Player::Current(),
                    BattleSetup{.type = manager.battleType,
                                .enemyTeam = manager.enemyTeam,
                                .enemyBattleArray = manager.enemyBattleArray,
                                .myBattleArray = manager.myBattleArray},
                    *this);
    SetBg();
    Child("Header/Title").SetText(EnumUtil::GetName(battle_->Type()));
    Child("BackBtn").OnClick([this] { HandleBack(); });
    Child("SubmitBtn").OnClick([this] { HandleBack(); });
    Child("SkipBtn").OnClick([this] { HandleSkip(); });
    Child("TimeScaleBtn").OnClick([this] { HandleTimeScale(); });

    // Started once the buttons are bound, and before updating begins, as Update relies on the
    // battle being there.
    battle_->Start();
    SetUpdating(true);
}

void CombatSystem::Update() {
    // The battle's player ends with the manager, which may be a moment before the scene does.
    if (GameManager::gm) battle_->Advance(Engine::Current().DeltaTime());
}

void CombatSystem::OnDisable() {
    // The time scale belongs to the engine and not to the scene; without this, a fast battle would
    // speed up the next scene too.
    Engine::Current().SetTimeScale(1);
}

void CombatSystem::SetBg() const {
    const BattleType type = battle_->Type();
    // A fight has no map of its own and borrows the arena's.
    Child("Bg/Map").SetSprite(fmt::format("Map/{}", EnumName(type == BattleType::Fight ? BattleType::Arena : type)));
}

// --- A wave ---

void CombatSystem::ShowWave() {
    // Cleared before the start routine runs, which reads it to decide on the skip button.
    waveOver_ = false;
    // A further wave reuses the scene, so the figures of the last one must go before new ones are
    // built.
    ClearField();
    for (const BattleSide side : {BattleSide::Left, BattleSide::Right}) {
        for (const BattleUnit* unit : battle_->Team(side)) BuildHero(*unit);
    }
    // A new wave may follow a result, a pause or a skip, so whatever these left open is closed
    // here.
    for (const std::string_view name : {"ResultWrapper", "InvadeWrapper", "StartAction", "SkipBtn"}) Child(name).Hide();
    UpdateTeamInfo(Child("Head"), *battle_);
    ShowRound(1);
    StartRoutine(DoStartAction());
}

Routine CombatSystem::DoStartAction() {
    co_await Seconds(Pacing::kBanner);
    Child("StartAction").Show();
    PlayEffect("SoundEffect/WarDrum");
    // Both times count from the start of the wave, so the part already waited is taken off: with 1
    // and 3 seconds, the second wait lasts 2.
    co_await Seconds(Pacing::kSkipButton - Pacing::kBanner);
    Child("StartAction").Hide();
    // The wave may have ended during the waits, and then the button must stay hidden. Enabling it
    // undoes the lock that HandleSkip set in an earlier wave.
    Child("SkipBtn").Show(!waveOver_).SetEnabled(true);
}

void CombatSystem::ShowRound(int round) {
    Child("Round").SetText(fmt::format("回合 {}/{}", round, kMaxRound));
}

void CombatSystem::ShowWaveEnd(bool won) {
    // Set at once, so that a start routine still waiting does not bring the skip button back.
    waveOver_ = true;
    EndTexts();
    Child("SkipBtn").Hide();
    ShowRound(battle_->CurrentRound());
    // The survivors of the winning side cheer; `won` is the player's view, and the player stands
    // on the left.
    for (const BattleUnit* unit : battle_->Team(won ? BattleSide::Left : BattleSide::Right)) {
        if (!unit->IsDead()) Cheer(*unit);
    }
    PlayEffect(won ? "SoundEffect/Success" : "SoundEffect/Fail");
}

// --- After a wave ---

void CombatSystem::ShowResult(const BattleResult& result) {
    Child("InvadeWrapper").Hide();
    // The result is copied into the closure, as the reference may not last through the delay.
    After(kCurtainDelay, [this, result] { Child("ResultWrapper").As<CombatResult>().Open(*battle_, result); });
}

void CombatSystem::ShowChallengeAdditionPopup(const std::vector<ChallengeAddition>& choices) {
    After(kCurtainDelay, [this, choices] {
        auto& popup = OpenPopup<ChallengeAdditionPopup>();
        popup.list = choices;
        // The closure holds the popup by reference, which is sound because the popup itself owns
        // the closure.
        popup.submit = [this, &popup](const ChallengeAddition& choice) {
            // Runs before the popup is dismissed, since `choice` lives in the handler of one of
            // its rows.
            battle_->NextChallenge(choice);
            popup.Dismiss();
        };
    });
}

void CombatSystem::ShowInvadePause() {
    After(kCurtainDelay, [this] { Child("InvadeWrapper").As<InvadePause>().Open(*battle_); });
}

// --- The buttons ---

void CombatSystem::HandleSkip() {
    // Locked at the first press, so that one wave is not skipped twice; the next wave unlocks it.
    Child("SkipBtn").SetEnabled(false);
    EndTexts();
    battle_->HandleSkip();
}

void CombatSystem::HandleTimeScale() const {
    Engine& engine = Engine::Current();
    // A toggle with the engine's scale as its only state: exactly 1 turns fast, anything else goes
    // back to 1.
    const bool fast = engine.TimeScale() == 1;
    engine.SetTimeScale(fast ? Pacing::kFastTimeScale : 1);
    Child("TimeScaleBtn").SetText(fast ? "×2" : "×1");
}

void CombatSystem::HandleBack() const {
    LoadScene(SceneAfter(battle_->Type()));
}

}  // namespace kelmora
