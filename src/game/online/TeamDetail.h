// Completing another player's listed team with its formation, once, for the power list and the arena. A team is
// foreign data: a formation that cannot be read, or that holds nobody, is never shown or fought.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "game/model/UserBattleArray.h"

namespace kelmora {

using TeamPtr = std::shared_ptr<UserBattleArray>;

class TeamDetail {
public:
    static constexpr std::string_view kUnreadableText = "对方阵容无法读取";

    // Calls `ready` with `team` once it holds a formation to fight: at once when it has one, else after asking the
    // server. A request while one is running is dropped; a team without a fightable formation gets a toast instead.
    void GetBattleDetail(Component& owner, const TeamPtr& team, std::function<void(const TeamPtr&)> ready);

    bool IsLoading() const { return loading_; }

private:
    bool loading_ = false;
};

// Someone stands in its formation.
bool HasFormation(const HeroTeam& team);

}  // namespace kelmora
