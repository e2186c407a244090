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

// The server never sends less, but a stored copy may be damaged, and a client of half a key signs nothing.
inline bool IsComplete(const Sts& sts) {
    return !sts.AccessKeyId.empty() && !sts.AccessKeySecret.empty() && !sts.SecurityToken.empty() &&
           sts.Expiration.IsSet();
}

}  // namespace kelmora
