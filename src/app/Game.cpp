/*
 * Builds one launch by installing services in the order they need each other, and loads the first
 * scene once all are there. Each frame then polls the network through the engine's frameBegan
 * event. Closing plays the engine's leaving steps first and writes the store last, so that changes
 * made while leaving are still saved.
 */
#include "app/Game.h"

#include "engine/desktop/Graphics.h"
#include "engine/io/DesktopPlatform.h"
#include "engine/io/Files.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/SystemNetwork.h"
#include "server/EmbeddedServer.h"

namespace kelmora {

Game::Game(GameOptions options, const Clock& deviceClock, const Clock& serverClock)
    : engine_(deviceClock, options.seed.value_or(Random::FreshSeed())) {
    // The store comes first: its lock keeps a second game away from everything in the folder.
    engine_.Install<PreferenceStore>(options.dataFolder);
    engine_.Install<DataFolder>(DataFolder{options.dataFolder});

    Common& settings = engine_.Install<Common>(std::move(options.settings));
    // The network below takes its address from the settings, so the server has to be chosen, and
    // if need be started, before it.
    settings.UseServer(settings.remoteUrl.empty() ? StartOwnServer(options, serverClock) : settings.remoteUrl);
    network_ = &engine_.Install<Network, SystemNetwork>(settings.remoteUrl);
    engine_.frameBegan.Subscribe(*this, [this] { network_->Poll(); });
    engine_.Install<StorePlatform, DesktopPlatform>(options.dataFolder, options.openId);

    InstallGraphics(engine_);
    options.registerScreens(engine_);
    engine_.LoadScene("Login");
}

bool Game::Close() {
    engine_.SetFocus(false);
    engine_.SetPaused(true);
    engine_.Quit();
    return engine_.Service<PreferenceStore>().Flush();
}

std::string Game::StartOwnServer(const GameOptions& options, const Clock& clock) {
    // The launch's seed is passed on.
    const server::ServerOptions serverOptions{.dataFolder = options.dataFolder / "server", .roleIdSeed = options.seed};
    return engine_.Install<server::EmbeddedServer>(serverOptions, clock).Url();
}

}  // namespace kelmora
