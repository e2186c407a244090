// The market stall: today's nine goods, each bought once, and the redraws that replace them all.
#pragma once

#include <optional>

#include "game/economy/Market.h"
#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class ShopPopup : public ObjectPool {
public:
    static constexpr std::string_view kTemplate = "ShopPopup";
    static void Build(Node root);

private:
    void Start() override;
    void UpdateView();
    void DrawLot(Widget row, const SellGoods& lot, std::size_t index);
    void DrawRedraws() const;
    void HandleRefresh();
    void HandleShowAd();

    std::optional<Market> market_;  // from the first frame on
};

}  // namespace kelmora
