// Completing another player's listed team with its formation, once, for the power list and the arena. A team is
// foreign data: a formation that cannot be read is never shown or fought, and one that holds nobody is shown only.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "game/foundation/Outcome.h"
#include "game/model/UserBattleArray.h"

namespace kelmora {

using TeamPtr = std::shared_ptr<UserBattleArray>;

class TeamDetail {
public:
    static constexpr std::string_view kUnreadableText = "对方阵容无法读取";
    static constexpr std::string_view kNobodyText = "对方尚未布置阵容";

    // A team of nobody, as every player without a formation publishes, is shown but never fought.
    static Outcome<void> CanFight(const UserBattleArray& team);

    // Calls `ready` with `team` once its formation is read: at once when it has one, else after asking the server. A
    // request while one is running is dropped; a team whose formation cannot be read gets a toast instead.
    void GetBattleDetail(Component& owner, const TeamPtr& team, std::function<void(const TeamPtr&)> ready);

    bool IsLoading() const { return loading_; }

private:
    bool loading_ = false;
};

// Someone stands in its formation.
bool HasFormation(const HeroTeam& team);

}  // namespace kelmora
