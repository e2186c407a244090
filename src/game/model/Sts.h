// Temporary credentials for the object store that keeps the cloud saves, as the game server hands them out. The members
// are capitalised as on the wire.
#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Record.h"

namespace kelmora {

struct Sts {
    std::string AccessKeyId;
    std::string AccessKeySecret;
    std::string SecurityToken;
    DateTime Expiration;

    KELMORA_FIELDS(AccessKeyId, AccessKeySecret, SecurityToken, Expiration)
};

}  // namespace kelmora
