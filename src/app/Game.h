// One launch of the game, all but its window and its sound: the engine with the store, the network, the platform's
// stand-in, the embedded server and the screens. Whoever owns it runs its frames.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/Screens.h"
#include "engine/core/Engine.h"
#include "game/foundation/Common.h"

namespace kelmora {

class SystemNetwork;

struct GameOptions {
    std::filesystem::path dataFolder;
    Common settings;
    std::string openId;                 // in place of the device's own
    std::optional<std::uint64_t> seed;  // makes the launch repeatable
    std::function<void(Engine&)> registerScreens = RegisterScreens;
};

class Game : public Tracked {
public:
    // The clocks have to outlive it. Throws, with a line for the player, when the game cannot start.
    Game(GameOptions options, const Clock& deviceClock, const Clock& serverClock);

    Engine& GetEngine() { return engine_; }
    SystemNetwork& GetNetwork() { return *network_; }

    // Leaves as an application on a phone does, so that the cloud save is uploaded. False when the disk refused the
    // last changes to the save.
    bool Close();

private:
    std::string StartOwnServer(const GameOptions& options, const Clock& clock);

    Engine engine_;
    SystemNetwork* network_ = nullptr;
};

}  // namespace kelmora
