// Published teams: what a player shows of their formation, and the lists that others find it in.
#pragma once

#include <vector>

#include "game/model/UserBattleArray.h"
#include "server/Backend.h"
#include "server/Message.h"
#include "server/Role.h"

namespace kelmora::server {

inline constexpr int kRankingLength = 100;

// The current row of a query on the roles table, without its formation.
UserBattleArray TeamSummary(const Rows& row);
std::vector<UserBattleArray> TeamSummaries(Rows&& rows);

Reply PublishTeam(Backend& backend, const Request& request, const Role& caller);
Reply GetTeamDetail(Backend& backend, const Request& request, const Role& caller);
Reply ListTopByPower(Backend& backend, const Request& request, const Role& caller);
// Every role of the caller's account, published or not.
Reply ListLinkedRoles(Backend& backend, const Request& request, const Role& caller);

}  // namespace kelmora::server
