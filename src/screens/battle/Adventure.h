// The map on which the player stands: the leader wanders over it, and from here a stage is fought or swept and the
// milestones are claimed.
#pragma once

#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class Adventure : public ObjectPool {
public:
    static constexpr std::string_view kScene = "Adventure";
    static void Build(Node scene);

    // One for a map's first stage, one for its last, and three that share those between.
    static constexpr int kDots = 5;

private:
    void Start() override;

    void BuildStageJumps();
    void UpdateView() const;
    void UpdateBatch() const;
    Routine RandomMove();
};

}  // namespace kelmora
