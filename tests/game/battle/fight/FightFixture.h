// A wave fought without a scene: plain fighters made to measure, and a presenter that writes down what it is shown and
// gives every movement a length, so that the watched paths take time as they do on screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/battle/fight/Wave.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {

class RecordingPresenter : public BattlePresenter {
public:
    float moveSeconds = 0.4f;
    // The n-th effect of a cast strikes this many seconds after it was placed, times n + 1.
    float strikeSeconds = 0.3f;

    std::vector<std::string> hits;      // "attacker>defender"
    std::vector<std::string> texts;     // "unit:text"
    std::vector<std::string> events;    // moves and hits, in order
    std::vector<std::string> afterEnd;  // whatever came between a wave's end and the next wave
    int waveEnds = 0;
    int results = 0;
    int pauses = 0;  // between the waves of a challenge or an invasion
    std::optional<BattleResult> lastResult;
    int highestRound = 1;

    // Every call that shows a unit checks that its health is whole and in range.
    std::vector<std::string> faults;

    void ShowWave() override;
    void ShowRound(int round) override;
    void ShowUnit(const BattleUnit& unit) override;
    void ShowText(const BattleUnit& unit, const std::string& text, BattleText kind) override;
    float TravelTime(const BattleUnit& from, const BattleUnit& to) override;
    float Rush(const BattleUnit& attacker, const BattleUnit& defender) override;
    float GoBack(const BattleUnit& unit) override;
    float LaunchProjectile(const BattleUnit& attacker, const BattleUnit& defender) override;
    float PlaceSkillEffect(const BattleUnit& caster, const Skill& skill, const std::vector<BattleUnit*>& targets,
                           int targetIndex) override;
    void PlayHitAni(const BattleHit& hit) override;
    void ShowWaveEnd(bool won) override;
    void ShowResult(const BattleResult& result) override;
    void ShowChallengeAdditionPopup(const std::vector<ChallengeAddition>& choices) override;
    void ShowInvadePause() override;

private:
    void Saw(const std::string& what);
    bool ended_ = false;
};

class FightFixture : public PlayerFixture {
protected:
    // A fighter of level 1 whose every blow lands and is never blocked, critical, combined or answered.
    static std::shared_ptr<HeroInfo> Fighter(std::string name, HeroType type = HeroType::Warrior, float attack = 100,
                                             float health = 1000, float speed = 0);
    // An attacking skill of the catalogue entry `assetId`, on the enemy side, ready now.
    static std::shared_ptr<Skill> AttackSkill(std::string_view assetId, ScopeUnit scope = ScopeUnit::All);
    static std::shared_ptr<State> MakeState(StateType type, bool isBuff, ScopeUnit scope, int scopeTarget,
                                            float value = 0.5f, int rounds = kMaxRound);

    // Fills the wave's field, enemies on the right.
    void Field(const HeroTeam& left, const HeroTeam& right);
    BattleUnit& Unit(BattleSide side, int slot) { return *wave->field.At(side, slot); }
    // Runs the wave at 60 frames a second until it is over, or until `seconds` have passed.
    void RunFor(double seconds);
    void RunToEnd() { RunFor(3600); }

    RecordingPresenter presenter;
    std::unique_ptr<Wave> wave = std::make_unique<Wave>(presenter);
};

}  // namespace kelmora
