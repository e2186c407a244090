// The door to the challenge: the level that the player has reached, its award, and the start of its first wave.
#pragma once

#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class ChallengePopup : public ObjectPool {
public:
    static constexpr std::string_view kTemplate = "ChallengePopup";
    static void Build(Node root);

private:
    void Start() override;
};

}  // namespace kelmora
