// Notices that go nowhere, with a mailbox that takes everything, as the game has: for the fuzz targets that run a
// player.
#pragma once

#include "game/model/Player.h"

namespace kelmora::fuzz {

class Silence final : public PlayerNotices {
public:
    void ShowMsg(std::string_view) override {}
    void ShowAward(const ItemList&, std::string_view, float) override {}
    void RedrawBadge(RedPointType) override {}
    bool Mail(const ItemPtr&, std::string_view) override { return true; }
};

}  // namespace kelmora::fuzz
