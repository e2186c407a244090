// The milestones of a ladder that have not been received yet. One that is reached can be claimed here.
#pragma once

#include <string>

#include "game/battle/ladders/Milestones.h"
#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class MilestonePopup : public ObjectPool {
protected:
    using LevelName = std::string (*)(int index);

    MilestonePopup(const Milestones& milestones, LevelName levelName)
        : milestones_(milestones), levelName_(levelName) {}

    static void BuildList(Node root, std::string title);

private:
    void Start() override { Init(); }

    void Init();
    void DrawRow(Widget row, const Milestone& milestone);

    const Milestones& milestones_;
    LevelName levelName_;
};

class StageAwardPopup final : public MilestonePopup {
public:
    static constexpr std::string_view kTemplate = "StageAwardPopup";
    static void Build(Node root);

    StageAwardPopup();
};

class TowerAwardPopup final : public MilestonePopup {
public:
    static constexpr std::string_view kTemplate = "TowerAwardPopup";
    static void Build(Node root);

    TowerAwardPopup();
};

}  // namespace kelmora
