// The arena's books: weekly seasons, the ranking by integral, and the battles that games report.
#pragma once

#include <cstdint>

#include "server/Backend.h"
#include "server/Message.h"
#include "server/Role.h"

namespace kelmora::server {

// The end of the season that runs at `now`: the next Monday's first second, by the server's calendar.
std::int64_t SeasonEnd(std::int64_t now);

// The caller's own record with the season's end, then the area's ranking.
Reply ListTopByIntegral(Backend& backend, const Request& request, const Role& caller);
Reply ReportBattle(Backend& backend, const Request& request, const Role& caller);
Reply ListBattles(Backend& backend, const Request& request, const Role& caller);

}  // namespace kelmora::server
