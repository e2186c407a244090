/*
 * Sends a gift code to the server and turns the answer into items for the player. Convert returns
 * as soon as the request is handed over; the answer comes later through one of two callbacks, and
 * ReadAwards filters it before anything is granted.
 */
#include "game/online/GiftCodes.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "game/model/GiftCode.h"
#include "game/model/Player.h"

namespace kelmora::GiftCodes {

ItemList ReadAwards(const std::string& awards) {
    if (awards.empty()) return {};
    std::optional<ItemList> items = TryFromJson<ItemList>(awards);
    if (!items) {
        Log::Warn("The awards of a gift code cannot be read");
        return {};
    }
    // An answer holding only null items or counts of 0 and below ends up empty, and so counts as
    // no awards.
    std::erase_if(*items, [](const ItemPtr& item) { return !item || item->count <= 0; });
    return std::move(*items);
}

Outcome<void> Convert(const std::string& code, Tracked& view, std::function<void()> redeemed, HttpUtil::Fail failed) {
    if (code.empty()) return Refusal{"请输入礼包码"};

    Player& player = Player::Current();
    const std::map<std::string, std::string> body{{"code", code}};
    const auto answered = [&player, view = Handle<Tracked>(view),
                           redeemed = std::move(redeemed)](const std::optional<GiftCode>& gift) {
        const ItemList awards = gift ? ReadAwards(gift->awards) : ItemList();
        if (awards.empty()) {
            player.notices.ShowMsg(kNothingText);
        } else {
            player.Grant(awards);
        }
        // Also follows the toast for an answer without awards.
        if (view) redeemed();
    };
    const auto refused = [view = Handle<Tracked>(view), failed = std::move(failed)](const HttpFailure& failure) {
        if (view) failed(failure);
    };
    // On the player, who outlives the popup.
    HttpUtil::Post<std::optional<GiftCode>>(player, "/giftCode/convert", body, answered, refused);
    // Success here means only that the code was sent, not that it was good.
    return {};
}

}  // namespace kelmora::GiftCodes
