// The eight gifts of each day. Every one is claimed once, for a rewarded ad.
#pragma once

#include "game/economy/DayList.h"
#include "game/model/Goods.h"
#include "game/model/Player.h"

namespace kelmora {

struct WelfareGoods final : Goods {
    KELMORA_RECORD(WelfareGoods, Goods, receiveFlag, count, detail)

    WelfareGoods() : Goods(kClass) {}
    WelfareGoods(const InventoryItemDetail& gift, int giftCount);

    bool receiveFlag = false;
    EncryptInt count;
    std::shared_ptr<InventoryItemDetail> detail;  // never null once built or read

    std::string GetDesc() const override { return detail->GetDesc(); }
    void AfterRead() override;
};

class Welfare {
public:
    // Opens today's list.
    explicit Welfare(Player& player);

    // Also true before today's list has been opened.
    static bool HasUnclaimed();

    const DayList<WelfareGoods>::Entries& GetWelfareList() const { return gifts_.All(); }

    // Pays the gift and says so, unless it is claimed already. It answers no press: the ad's reward comes when it
    // comes.
    void Claim(std::size_t index);

private:
    Player& player_;
    DayList<WelfareGoods> gifts_;
};

}  // namespace kelmora
