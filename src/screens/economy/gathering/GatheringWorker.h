// A hero at work: a figure that holds the tool of a gathering skill and swings it, each at a pace of its own.
#pragma once

#include "screens/shell/kit/View.h"

namespace kelmora {

class GatheringWorker : public View {
public:
    // Adds a hidden one, whose feet are at `feet`.
    static Node AddTo(Node parent, Vec2 feet, float height);

    void Show(const HeroInfo& hero, LiveSkillType type);

private:
    Routine Toil(LiveSkillType type);

    RoutineHandle toil_;
};

}  // namespace kelmora
