// A launch on a late-game save, as the program does it, in a real window on an X server of its own: from nothing to
// the end of the first frame that showed the login screen, which has half a second. The figure is an upper bound by
// up to one frame's wait, because the painted frame is seen to have ended when the next one begins.
#include <chrono>
#include <csignal>

#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "engine/desktop/Mixer.h"
#include "engine/desktop/Window.h"
#include "engine/io/PreferenceStore.h"
#include "engine/ui/Resources.h"
#include "game/foundation/Util.h"
#include "screens/online/Login.h"
#include "support/engine/TemporaryFolder.h"
#include "support/engine/VirtualDisplay.h"
#include "support/game/LateGame.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

using LaunchClock = std::chrono::steady_clock;

void WriteLateGameSave(const std::filesystem::path& folder) {
    const ManualClock clock(1'767'268'800);
    Engine engine(clock, 1);
    engine.Install<PreferenceStore>(folder);
    Util::SetStore(StoreKey::kUserInfo, UserInfo{.id = 1, .token = "token", .openId = "open"}, StoreScope::Global);
    Util::SetStore(StoreKey::kGuideFlag, true);

    RecordedNotices notices;
    auto& player = engine.Root().AddChild("Manager").AddComponent<Player>(notices);
    player.Init();
    LateGame::Fill(player);
    engine.Tick(1.0 / 60);
    if (!engine.Service<PreferenceStore>().Flush()) throw std::runtime_error("the late-game save was not written");
}

// Ends the window's loop at the start of the frame after the first one that painted the login screen.
class LoginWatch final : public Component {
public:
    std::optional<LaunchClock::time_point> seen;

private:
    void Start() override {
        Engine& engine = Engine::Current();
        engine.frameBegan.Subscribe(*this, [this, &engine] {
            if (engine.SceneName() != Login::kScene || engine.HasPendingStarts() || seen) return;
            // The frame that built the scene and the one that started it have both been painted.
            if (++framesBegun_ < kFramesToPaint) return;
            seen = LaunchClock::now();
            std::raise(SIGTERM);
        });
    }

    static constexpr int kFramesToPaint = 2;
    int framesBegun_ = 0;
};

void LaunchToLogin(benchmark::State& state) {
    const VirtualDisplay display;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const TemporaryFolder folder;
    WriteLateGameSave(folder.Path());

    const SystemClock clock;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = LaunchClock::now();
        Window window("玄枢无限");
        Game game(GameOptions{.dataFolder = folder.Path()}, clock, clock);
        Engine& engine = game.GetEngine();
        engine.Install<AudioDevice, Mixer>(engine.Service<Resources>());
        const LoginWatch& watch = engine.Root().AddChild("LoginWatch").AddComponent<LoginWatch>();
        engine.KeepAcrossScenes(*engine.FindActive("LoginWatch"));

        window.Run(engine);
        if (!watch.seen) {
            state.SkipWithError("the login screen never showed");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(*watch.seen - start).count());
        if (!game.Close()) state.SkipWithError("the save was not written on closing");
    }
}
BENCHMARK(LaunchToLogin)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelmora
