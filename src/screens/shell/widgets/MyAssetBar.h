// The bar along the top of a scene: the leader, the balances and the formation's power.
#pragma once

#include <cstdint>
#include <optional>

#include "screens/shell/kit/View.h"

namespace kelmora {

class MyAssetBar : public View {
public:
    // Adds the bar, "MyAsset", to a scene's canvas.
    static Node AddTo(Node canvas);

    void UpdateView();

private:
    void Start() override;
    void DrawPower(std::int64_t power);

    std::optional<std::int64_t> power_;  // as shown last
};

}  // namespace kelmora
