// A currency write costs the same beside a new player's save and beside a late-game one, on disk as in play. It goes
// through the real holders: the balance, the total in the progress record, the event and the frame's commit.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/io/PreferenceStore.h"
#include "game/foundation/Util.h"
#include "game/model/Player.h"
#include "support/engine/TemporaryFolder.h"
#include "support/game/LateGame.h"

namespace kelmora {
namespace {

class UnheardNotices final : public PlayerNotices {
public:
    void ShowMsg(std::string_view) override {}
    void ShowAward(const ItemList&, std::string_view, float) override {}
    void RedrawBadge(RedPointType) override {}
    bool Mail(const ItemPtr&, std::string_view) override { return true; }
};

std::size_t SaveBytes() {
    std::size_t bytes = 0;
    for (const auto& [key, text] : Util::GetUserGameData()) bytes += key.size() + text.size();
    return bytes;
}

void CurrencyWrite(benchmark::State& state) {
    const TemporaryFolder folder;
    const ManualClock clock(1'767'268'800);
    Engine engine(clock, 1);
    engine.Install<PreferenceStore>(folder.Path());
    Util::SetStore(StoreKey::kUserInfo, UserInfo{.id = 1, .token = Util::RandomID(64)}, StoreScope::Global);

    UnheardNotices notices;
    Player& player = engine.Root().AddChild("Manager").AddComponent<Player>(notices);
    player.Init();
    if (state.range(0) != 0) LateGame::Fill(player);
    engine.Tick(1.0 / 60);
    Util::FlushStore();

    for (auto _ : state) {
        player.myAsset.Add(Currency::FairyStone, 1);
        engine.Tick(1.0 / 60);
    }
    state.counters["saveBytes"] = static_cast<double>(SaveBytes());
    Util::FlushStore();
}
BENCHMARK(CurrencyWrite)->ArgName("lateGame")->Arg(0)->Arg(1);

}  // namespace
}  // namespace kelmora
