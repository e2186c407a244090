// The power list: the area's strongest published teams in order, with the player's own place. A row opens that
// player's detail.
#pragma once

#include "game/online/TeamDetail.h"
#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class RankPopup : public ObjectPool {
public:
    static constexpr std::string_view kTemplate = "RankPopup";
    static void Build(Node root);

private:
    void Start() override;
    void Init(const std::vector<TeamPtr>& ranking);

    std::vector<TeamPtr> ranking_;
    TeamDetail detail_;
};

}  // namespace kelmora
