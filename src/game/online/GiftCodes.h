// Redeeming a gift code. The server decides whether a code is good and what it gives, and gives it once to a role.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "game/foundation/HttpUtil.h"
#include "game/foundation/Outcome.h"
#include "game/model/InventoryItem.h"

namespace kelmora::GiftCodes {

inline constexpr std::string_view kNothingText = "兑换失败";

// Refuses an empty code, which never reaches the server. Otherwise sends `code` as it was typed. What the server gives
// goes into the bag, with an award list, even when `view` has closed meanwhile, since the server will not give it
// again; an answer without awards is the toast kNothingText. If `view` still lives, `redeemed` or `failed` follows (a
// failure's text is a toast by then).
Outcome<void> Convert(const std::string& code, Tracked& view, std::function<void()> redeemed, HttpUtil::Fail failed);

// The awards in the server's answer, without any that make no sense.
ItemList ReadAwards(const std::string& awards);

}  // namespace kelmora::GiftCodes
