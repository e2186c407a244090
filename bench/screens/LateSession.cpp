/*
 * Builds a playable session without a graphics card or a real server, and drives it frame by
 * frame. The constructor installs the services first, then writes the account and roster to the
 * store, and only then enters the home scene. Each frame ticks the engine before drawing, so the
 * picture shows that tick's state.
 */
#include "LateSession.h"

#include "app/Screens.h"
#include "engine/desktop/Graphics.h"
#include "engine/io/PreferenceStore.h"
#include "engine/ui/Ui.h"
#include "game/foundation/Util.h"
#include "support/engine/FakePlatform.h"
#include "support/game/FakeServer.h"
#include "support/game/LateGame.h"

namespace kelmora {

LateSession::LateSession() {
    engine_.Install<PreferenceStore>(folder_.Path());
    engine_.Install<StorePlatform, FakePlatform>();
    InstallFakeServer(engine_);
    InstallGraphics(engine_);
    RegisterScreens(engine_);
    // Built here and not in the initialiser list, because it takes the Resources and Font services
    // from the engine.
    painter_.emplace(device_, engine_.Service<Resources>(), engine_.Service<Font>());

    Util::SetStore(StoreKey::kUserInfo, UserInfo{.id = 1, .token = "token", .openId = "open"}, StoreScope::Global);
    Util::SetStore(StoreKey::kGuideFlag, true);
    Util::SetStore("myHeroList", LateGame::MakeRoster());
    Enter("Home");
    // Works on the current Player, so it follows the entry into the home scene.
    LateGame::Fill(Player::Current());
    RunFrames();
}

void LateSession::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        engine_.Tick(1.0 / 60);
        painter_->Paint([](Renderer& renderer) { Ui::Current().Draw(renderer); });
    }
}

void LateSession::RunFrame(Renderer& renderer) {
    engine_.Tick(1.0 / 60);
    Ui::Current().Draw(renderer);
}

void LateSession::Enter(std::string_view scene) {
    engine_.LoadScene(scene);
    RunFrames(2);
}

}  // namespace kelmora
