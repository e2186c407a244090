// A currency write costs the same beside an empty save and beside a large one, on disk as in play.
#include <filesystem>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/io/PreferenceStore.h"
#include "game/foundation/Encrypt.h"
#include "game/foundation/Util.h"

namespace kelmora {
namespace {

constexpr int kOtherKeys = 60;

struct Wallet {
    EncryptLong jade;
    EncryptLong fairyStone;

    KELMORA_FIELDS(jade, fairyStone)
};

void WriteCurrencyIn(const std::filesystem::path& folder, benchmark::State& state) {
    const ManualClock clock(0);
    Engine engine(clock);
    engine.Install<PreferenceStore>(folder);
    Util::SetStore(StoreKey::kUserInfo, UserInfo{.id = 1, .token = Util::RandomID(64)}, StoreScope::Global);
    const std::string filler(state.range(0) * 1024 / kOtherKeys, 'x');
    for (int i = 0; i < kOtherKeys; ++i) Util::SetStore(fmt::format("other{}", i), filler);
    Util::FlushStore();

    Wallet wallet;
    for (auto _ : state) {
        wallet.jade += 1;
        Util::SetStore("wallet", wallet);
        engine.Tick(1.0 / 60);
    }
}

void CurrencyWrite(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("kelmora-bench-" + Util::RandomID());
    WriteCurrencyIn(folder, state);
    std::filesystem::remove_all(folder);
}
BENCHMARK(CurrencyWrite)->ArgName("saveKiB")->Arg(1)->Arg(4096);

}  // namespace
}  // namespace kelmora
