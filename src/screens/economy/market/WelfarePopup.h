// The day's eight gifts, each claimed once by watching an ad.
#pragma once

#include <memory>

#include "game/economy/Welfare.h"
#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class WelfarePopup : public ObjectPool {
public:
    static constexpr std::string_view kTemplate = "WelfarePopup";
    static void Build(Node root);

private:
    void Start() override;
    void UpdateView();
    void DrawGift(Widget row, const WelfareGoods& gift, std::size_t index);

    // Shared with an ad's reward, which may come after the view has closed, or on the next day.
    std::shared_ptr<Welfare> welfare_;
};

}  // namespace kelmora
