// The scene "Combat". It runs the Battle that an entry screen has left on the manager, shows it on the FieldView,
// and keeps the headings, the buttons and the screens between and after the waves.
#pragma once

#include <optional>

#include "game/battle/Battle.h"
#include "screens/battle/combat/FieldView.h"

namespace kelmora {

class CombatSystem final : public FieldView {
public:
    static constexpr std::string_view kScene = "Combat";
    static void Build(Node scene);

    void ShowWave() override;
    void ShowRound(int round) override;
    void ShowWaveEnd(bool won) override;
    void ShowResult(const BattleResult& result) override;
    void ShowChallengeAdditionPopup(const std::vector<ChallengeAddition>& choices) override;
    void ShowInvadePause() override;

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void SetBg() const;
    Routine DoStartAction();
    void HandleSkip();
    void HandleTimeScale() const;
    void HandleBack() const;

    std::optional<Battle> battle_;
    bool waveOver_ = false;
};

}  // namespace kelmora
