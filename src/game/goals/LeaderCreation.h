// Making the player's own hero, once, on the first run.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "game/foundation/HttpUtil.h"
#include "game/foundation/Outcome.h"
#include "game/model/Player.h"

namespace kelmora::LeaderCreation {

// The hero to shape: a copy of the roster's leader or else the starting one, under the best name there is for it.
std::shared_ptr<HeroInfo> Draft(const Player& player);

Outcome<void> CheckNickname(std::string_view nickname);

// Tells the server the leader's name and look. Only when it has agreed does the leader join the roster.
void Submit(Component& owner, Player& player, std::shared_ptr<HeroInfo> leader, std::function<void()> created,
            HttpUtil::Fail failed);

}  // namespace kelmora::LeaderCreation
