#include "game/model/Player.h"

#include <stdexcept>

#include "engine/core/Engine.h"

namespace kelmora {
namespace {

// A handle, so that a player who is destroyed after the next one has loaded cannot unseat the newcomer.
struct CurrentPlayer {
    Handle<Player> player;
};

}  // namespace

void Player::Init() {
    Engine& engine = Engine::Current();
    if (!engine.FindService<CurrentPlayer>()) engine.Install<CurrentPlayer>();
    engine.Service<CurrentPlayer>().player = this;

    myAsset = MyAsset::Init(*this);
    gameProgress = GameProgress::Init();
    myInventory.Init();
    myHero.Init();
}

Player& Player::Current() {
    Player* player = Find();
    if (!player) throw std::logic_error("no player is loaded");
    return *player;
}

Player* Player::Find() {
    const auto* current = Engine::IsRunning() ? Engine::Current().FindService<CurrentPlayer>() : nullptr;
    return current ? current->player.Get() : nullptr;
}

void Player::Grant(const ItemList& items, std::string_view title, float interval) {
    myInventory.Add(items);
    notices.ShowAward(items, title, interval);
}

}  // namespace kelmora
