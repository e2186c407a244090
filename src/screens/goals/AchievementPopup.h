// The achievement window: one category at a time, the claimable rows first, each with its tier, target, award,
// progress and claim button. It keeps no state of its own; every redraw measures the player afresh.
#pragma once

#include "game/goals/AchievementSystem.h"
#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class AchievementPopup : public ObjectPool {
public:
    static constexpr std::string_view kTemplate = "AchievementPopup";
    static void Build(Node root);

    static constexpr int kCategories = 3;
    int category = 0;

private:
    void Start() override;
    void UpdateView();
    void DrawRow(Widget row, const AchievementInfo& achievement);
    void Claim(AchievementInfo achievement);
};

}  // namespace kelmora
