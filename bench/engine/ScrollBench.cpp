// A list costs what is seen of it: a scrolling frame of 1,000 rows takes about as long as one of 20.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "support/ui/RecordingRenderer.h"

namespace kelmora {
namespace {

// Handed to AddChild as the builder of one row. The fixed height of 66 and the icon's width of 54
// leave the label, marked Flexible, as the one child without a width of its own here.
void BuildRow(Object& row) {
    row.transform.size.y = 66;
    row.AddComponent<Image>("row");
    row.AddComponent<Button>();
    row.AddComponent<RowLayout>(LayoutStyle{Padding::All(6), {6, 0}, Gravity::kLeft, true});
    Object& icon = row.AddChild("Icon");
    icon.transform.size.x = 54;
    icon.AddComponent<Image>();
    Object& label = row.AddChild("Label");
    label.AddComponent<Flexible>();
    label.AddComponent<Text>("赤焰戒 <color=green>战力4260</color>");
}

// Nests the rows in a content column inside a window, then gives the window a ScrollView over that
// content. The ScrollView is returned so that the caller can set the starting position.
ScrollView& BuildList(Object& parent, int64_t rows) {
    Object& window = parent.AddChild("Window");
    window.transform.Stretch(40);
    Object& content = window.AddChild("Content");
    content.AddComponent<ColumnLayout>(LayoutStyle{.spacing = {0, 6}, .fill = true});
    content.AddComponent<FitContent>();
    for (int64_t i = 0; i < rows; ++i) content.AddChild("Row", BuildRow);
    return window.AddComponent<ScrollView>(content);
}

void ScrollingFrame(benchmark::State& state) {
    const ManualClock clock(0);
    Engine engine(clock);
    // BuildRow's background image asks for a sprite by the name "row", so it is registered before
    // any row is built.
    engine.Install<Resources>().Add(Sprite{"row", {40, 40}, {10, 10, 10, 10}});
    Ui& ui = engine.Install<Ui>();
    BuildList(engine.Root(), state.range(0)).SetNormalizedPosition(0.5f);
    engine.Tick(0);

    RecordingRenderer renderer;
    // The press is never released, so each later move continues one drag.
    ui.PointerDown(kCanvasSize / 2);
    for (auto _ : state) {
        // The offset follows the frame count and wraps at 200: a count of 199 gives 199, a count
        // of 200 gives 0. The pointer therefore moves between frames, with one long jump back per
        // cycle.
        ui.PointerMove(kCanvasSize / 2 + Vec2{0, static_cast<float>(engine.FrameCount() % 200)});
        engine.Tick(1.0 / 60);
        renderer.Clear();
        ui.Draw(renderer);
    }
    state.counters["quads"] = static_cast<double>(renderer.quads.size());
}
BENCHMARK(ScrollingFrame)->ArgName("rows")->Arg(20)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelmora
