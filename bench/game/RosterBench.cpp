// The late-game roster is rewritten after every change to a hero. Saving it should cost the main thread at most twice
// the floor: the same text put together from bare std::to_chars appends, and its Base64.
#include <charconv>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/io/Base64.h"
#include "engine/io/PreferenceStore.h"
#include "game/foundation/Util.h"
#include "game/model/SectArts.h"
#include "support/engine/TemporaryFolder.h"
#include "support/game/LateGame.h"

namespace kelmora {
namespace {

using Roster = std::vector<std::shared_ptr<HeroInfo>>;

struct LateRoster {
    ManualClock clock{0};
    Engine engine{clock, 1};
    Roster heroes = LateGame::MakeRoster();
};

// One number of a JSON text, with everything between it and the number before.
struct Piece {
    std::string_view text;
    std::variant<std::int64_t, float> number;
};

// Leaves in `json` what follows its last number.
std::vector<Piece> CutAtNumbers(std::string_view& json) {
    std::vector<Piece> pieces;
    for (std::size_t colon = 0; (colon = json.find(':', colon + 1)) != json.npos;) {
        const std::size_t start = colon + (json[colon + 1] == '"' ? 2 : 1);
        const std::size_t end = json.find_first_not_of("0123456789.", start);
        if (end == start) continue;
        const std::string digits(json.substr(start, end - start));
        Piece& piece = pieces.emplace_back(Piece{json.substr(0, start), std::stoll(digits)});
        if (digits.find('.') != digits.npos) piece.number = std::stof(digits);
        json.remove_prefix(end);
        colon = 0;
    }
    return pieces;
}

std::string AppendBare(const std::vector<Piece>& pieces, std::string_view tail) {
    std::string json;
    char digits[32];
    const auto print = [&digits](auto number) { return std::to_chars(digits, std::end(digits), number).ptr; };
    for (const Piece& piece : pieces) json.append(piece.text).append(digits, std::visit(print, piece.number));
    json.append(tail);
    return json;
}

void RosterFloor(benchmark::State& state) {
    const LateRoster roster;
    const std::string json = ToJson(roster.heroes);
    std::string_view tail = json;
    const std::vector<Piece> pieces = CutAtNumbers(tail);
    for (auto _ : state) benchmark::DoNotOptimize(Base64::Encode(AppendBare(pieces, tail)));
    state.counters["jsonBytes"] = static_cast<double>(AppendBare(pieces, tail).size());
}
BENCHMARK(RosterFloor)->Unit(benchmark::kMillisecond);

void RosterSave(benchmark::State& state) {
    const LateRoster roster;
    for (auto _ : state) benchmark::DoNotOptimize(Util::Encode(ToJson(roster.heroes)));
    state.counters["jsonBytes"] = static_cast<double>(ToJson(roster.heroes).size());
}
BENCHMARK(RosterSave)->Unit(benchmark::kMillisecond);

// The whole frame, with the hand-over to the store's writer.
void RosterSaveFrame(benchmark::State& state) {
    const TemporaryFolder folder;
    LateRoster roster;
    roster.engine.Install<PreferenceStore>(folder.Path());
    for (auto _ : state) {
        roster.heroes.front()->exp += 1;
        Util::SetStoreAsync("myHeroList", roster.heroes);
        roster.engine.Tick(1.0 / 60);

        state.PauseTiming();
        Util::FlushStore();
        state.ResumeTiming();
    }
}
BENCHMARK(RosterSaveFrame)->Unit(benchmark::kMillisecond)->Iterations(50);

void RosterLoad(benchmark::State& state) {
    const LateRoster roster;
    const std::string stored = Util::Encode(ToJson(roster.heroes));
    for (auto _ : state) benchmark::DoNotOptimize(FromJson<Roster>(Util::Decode(stored).value()));
}
BENCHMARK(RosterLoad)->Unit(benchmark::kMillisecond);

// A battle asks for these at every blow.
void FightingAttributes(benchmark::State& state) {
    const LateRoster roster;
    HeroTeam team;
    std::copy_n(roster.heroes.begin(), team.size(), team.begin());
    const Attr addition = SectArts::GetAddition({.health = 100.0f, .attack = 100.0f, .hit = 100.0f});
    const StateList& states = team[1]->skills.front()->states;
    for (auto _ : state) benchmark::DoNotOptimize(team.front()->GetPanelAttr(addition, team, states));
}
BENCHMARK(FightingAttributes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelmora
