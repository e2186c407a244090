// The cloud save is uploaded while the application is being paused, and the main thread waits for it. With a late-game
// save and the server on this machine, that wait is what the player's own machine adds to it.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/SystemNetwork.h"
#include "game/foundation/Common.h"
#include "game/foundation/ResData.h"
#include "game/foundation/Util.h"
#include "game/online/SyncData.h"
#include "server/EmbeddedServer.h"
#include "support/engine/TemporaryFolder.h"
#include "support/game/LateGame.h"

namespace kelmora {
namespace {

constexpr std::int64_t kStart = 1'767'268'800;

// A reply's data, from a request of the game's own form.
template <class T>
T Ask(Network& network, HttpRequest request) {
    return FromJson<ResData<T>>(network.SendAndWait(std::move(request)).body).data;
}

void CloudSaveUpload(benchmark::State& state) {
    const TemporaryFolder folder;
    ManualClock clock{kStart};
    Engine engine{clock, 1};
    server::EmbeddedServer server({.dataFolder = folder.Path() / "server"}, clock);
    engine.Install<PreferenceStore>(folder.Path());
    engine.Install<DataFolder>(DataFolder{folder.Path()});
    engine.Install<Common>().UseServer(server.Url());
    Network& network = engine.Install<Network, SystemNetwork>(server.Url());

    const std::string base = Common::Current().BaseUrl();
    const auto account = Ask<UserInfo>(
        network, {"POST", base + "/user/login?code=&area=", {}, Util::Encode(ToJson(UserInfo{.openId = "bench"}))});
    Util::SetStore(StoreKey::kUserInfo, account, StoreScope::Global);
    const auto sts = Ask<Sts>(network, {"GET", base + "/oss/sts", {{"token", account.token}}, {}});
    Util::SetStore(StoreKey::kStsData, sts, StoreScope::Global);
    Util::SetStore("myHeroList", LateGame::MakeRoster());

    Log::SetLevel(LogLevel::Warning);  // one line for each upload
    auto& cloud = engine.Root().AddChild("Manager").AddComponent<SyncData>();
    engine.Tick(0);
    for (auto _ : state) {
        if (!cloud.Sync()) state.SkipWithError("the upload failed");
    }
    Log::SetLevel(LogLevel::Info);
    state.counters["saveBytes"] = static_cast<double>(ToJson(Util::GetUserGameData()).size());
}
BENCHMARK(CloudSaveUpload)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelmora
