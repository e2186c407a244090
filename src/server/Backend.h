// Everything a handler works with: the operator's options, the clock, the stored state and the open chat.
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "server/ChatRoom.h"
#include "server/Database.h"
#include "server/ServerOptions.h"

namespace kelmora::server {

struct Backend {
    Backend(const ServerOptions& options, const Clock& clock)
        : options(options),
          clock(clock),
          database(options.dataFolder),
          chat(database, clock),
          roleIds(options.roleIdSeed.value_or(Random::FreshSeed())) {}

    const ServerOptions options;
    const Clock& clock;
    Database database;
    ChatRoom chat;
    Random roleIds;
};

}  // namespace kelmora::server
