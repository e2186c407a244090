#include "game/online/GiftCodes.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "game/model/GiftCode.h"

namespace kelmora::GiftCodes {

ItemList ReadAwards(const std::string& awards) {
    if (awards.empty()) return {};
    std::optional<ItemList> items = TryFromJson<ItemList>(awards);
    if (!items) {
        Log::Warn("The awards of a gift code cannot be read");
        return {};
    }
    std::erase_if(*items, [](const ItemPtr& item) { return !item || item->count <= 0; });
    return std::move(*items);
}

Outcome<void> Convert(Component& owner, const std::string& code, std::function<void(ItemList)> redeemed,
                      HttpUtil::Fail failed) {
    if (code.empty()) return Refusal{"请输入礼包码"};

    const std::map<std::string, std::string> body{{"code", code}};
    HttpUtil::Post<std::optional<GiftCode>>(
        owner, "/giftCode/convert", body,
        [redeemed](const std::optional<GiftCode>& gift) { redeemed(gift ? ReadAwards(gift->awards) : ItemList()); },
        std::move(failed));
    return {};
}

}  // namespace kelmora::GiftCodes
