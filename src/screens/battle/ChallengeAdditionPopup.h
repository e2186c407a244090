// The choice between two waves of a challenge. It only reports the pick: its opener applies it and dismisses the popup.
#pragma once

#include <functional>
#include <vector>

#include "game/battle/ladders/ChallengeDesign.h"
#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class ChallengeAdditionPopup : public ObjectPool {
public:
    static constexpr std::string_view kTemplate = "ChallengeAdditionPopup";
    static void Build(Node root);

    std::vector<ChallengeAddition> list;
    std::function<void(const ChallengeAddition&)> submit;

private:
    void Start() override;
};

}  // namespace kelmora
