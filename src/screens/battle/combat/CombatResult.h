// The result screen of a battle of any kind: the verdict, what was won or lost, and the ways on. Its "SubmitBtn" is the
// scene's to bind.
#pragma once

#include "game/battle/Battle.h"
#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class CombatResult : public ObjectPool {
public:
    static void Build(Node root);

    // `battle` lasts as long as the scene.
    void Open(Battle& battle, const BattleResult& result);

private:
    void ShowAwards(const BattleResult& result);
    void ShowIntegrals(const Battle& battle, const BattleInfo& report) const;
};

}  // namespace kelmora
