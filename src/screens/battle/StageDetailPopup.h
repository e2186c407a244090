// The look before the leap: who waits on a stage or a floor, what it pays, and the button that starts the battle.
#pragma once

#include <string>

#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class StageDetailPopup : public ObjectPool {
public:
    static constexpr std::string_view kTemplate = "StageDetailPopup";
    static void Build(Node root);

    BattleType ladder = BattleType::Stage;
    std::string title;
    std::string scenery;  // the sprite behind the enemies
    HeroTeam heroList;    // with no slot empty
    ItemList awardList;

private:
    void Start() override;
};

}  // namespace kelmora
