// The market: nine goods a day, each sold once, for jade or for fairy stones and sometimes at a discount. They can be
// drawn anew ten times a day, and five times more for each ad.
#pragma once

#include <cstdint>

#include "game/economy/DayList.h"
#include "game/foundation/Outcome.h"
#include "game/model/Goods.h"
#include "game/model/Player.h"

namespace kelmora {

struct SellGoods final : Goods {
    KELMORA_RECORD(SellGoods, Goods, price, discount, sellType, ratio, count, selloutFlag, detail)

    static constexpr int kForJade = 0;
    static constexpr int kForFairyStones = 1;

    SellGoods() : Goods(kClass) {}

    EncryptInt price;  // of one, in jade
    EncryptFloat discount = 1.0f;
    int sellType = kForJade;
    int ratio = 100;  // fairy stones to a jade
    EncryptInt count = 1;
    bool selloutFlag = false;
    std::shared_ptr<InventoryItemDetail> detail;  // never null once drawn or read

    Currency GetCurrency() const { return sellType == kForJade ? Currency::Jade : Currency::FairyStone; }
    // Of the whole lot, in its currency.
    int GetPrice() const;

    std::string GetDesc() const override { return detail->GetDesc(); }
    void AfterRead() override;
};

class Market {
public:
    static constexpr int kMaxRefreshTimes = 10;
    static constexpr int kMaxResetTimes = 10;
    static constexpr int kRefreshPrice = 1000;  // fairy stones

    // Opens today's goods.
    explicit Market(Player& player);

    // Counts the redraws since the day began or since the last reset.
    static RefreshData GetRefreshData();
    static std::shared_ptr<SellGoods> RandomSellGoods();

    const DayList<SellGoods>::Entries& GetGoods() const { return goods_.All(); }

    Outcome<void> Buy(std::size_t index);
    Outcome<void> Redraw();

    static Outcome<void> CanReset();
    // What an ad buys. It does nothing while redraws are left, so a second reward wastes no reset.
    static void Reset();

private:
    Outcome<void> Pay(Currency currency, int price) const;

    Player& player_;
    DayList<SellGoods> goods_;
};

}  // namespace kelmora
