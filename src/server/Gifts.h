// The players' side of what an operator hands out: mail and gift codes. Each reaches a role once.
#pragma once

#include "server/Backend.h"
#include "server/Message.h"
#include "server/Role.h"

namespace kelmora::server {

Reply DeliverMail(Backend& backend, const Request& request, const Role& caller);
Reply RedeemGiftCode(Backend& backend, const Request& request, const Role& caller);

}  // namespace kelmora::server
