// Redeeming a gift code. The server decides whether a code is good and what it gives, and gives it once to a role.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/foundation/HttpUtil.h"
#include "game/foundation/Outcome.h"
#include "game/model/InventoryItem.h"

namespace kelmora::GiftCodes {

// Refuses an empty code, which never reaches the server. Otherwise sends `code` as it was typed, on `owner`, and calls
// `redeemed` with the awards, which may be none, or `failed` when the server turned it down or did not answer (a text
// that came with it is a toast by then).
Outcome<void> Convert(Component& owner, const std::string& code, std::function<void(ItemList)> redeemed,
                      HttpUtil::Fail failed);

// The awards in the server's answer, without any that make no sense.
ItemList ReadAwards(const std::string& awards);

}  // namespace kelmora::GiftCodes
