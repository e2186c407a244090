// Logging in, switching between an account's roles, and what a player may change about their own.
#pragma once

#include <optional>

#include "server/Backend.h"
#include "server/Message.h"
#include "server/Role.h"

namespace kelmora::server {

// The role that the request's token names. Throws a Rejection when it names none.
Role Authenticate(Backend& backend, const Request& request);

// With a query, a login by open id; without one, a switch to another role of the token's account.
Reply Login(Backend& backend, const Request& request);

Reply UpdateProfile(Backend& backend, const Request& request, const Role& caller);
Reply PushUserData(Backend& backend, const Request& request, const Role& caller);
// What PushUserData refuses on its header alone, before a save is read: an unknown token, or a role that may not upload
// by hand.
std::optional<Reply> RefuseManualUpload(Backend& backend, const Request& header);

}  // namespace kelmora::server
