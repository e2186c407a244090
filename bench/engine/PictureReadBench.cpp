// Reading a picture from its file, as the painter does when a sprite is first drawn: decoding, and the colours
// premultiplied by alpha. A layer of an avatar is mostly clear; a backdrop is opaque.
#include <benchmark/benchmark.h>

#include "engine/core/AssetFolder.h"
#include "engine/desktop/Bitmap.h"

namespace kelmora {
namespace {

void ReadPicture(benchmark::State& state, const char* resource) {
    const auto file = AssetFolder::Find(resource, ".png");
    if (!file) return state.SkipWithError("no such picture");
    for (auto _ : state) benchmark::DoNotOptimize(Bitmap::Load(*file));
}
BENCHMARK_CAPTURE(ReadPicture, AvatarLayer, "Avatar/MaleHair1/Back")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadPicture, Backdrop, "Home/Backdrop")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelmora
