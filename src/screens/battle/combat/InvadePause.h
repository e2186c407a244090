// The halt between two waves of an invasion: how the defenders stand, and the choice to go on, to send others or to
// surrender.
#pragma once

#include "game/battle/Battle.h"
#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class InvadePause : public ObjectPool {
public:
    static void Build(Node root);

    // `battle` lasts as long as the scene, which hides this view when the battle goes on or ends.
    void Open(Battle& battle);

private:
    void OpenBattleArray(Battle& battle) const;

    Widget battleArrayPopup_;
};

}  // namespace kelmora
