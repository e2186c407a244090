// The tower: six floors around the one that the player has reached.
#pragma once

#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class Tower : public ObjectPool {
public:
    static constexpr std::string_view kScene = "Tower";
    static void Build(Node scene);

private:
    void Start() override;

    void ShowFloors();
};

}  // namespace kelmora
