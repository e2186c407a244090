// What a screen full of labels costs each frame, up to the point where the graphics card takes over. The counters are
// per frame: both must be 0 while nothing changes.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/desktop/Graphics.h"
#include "engine/desktop/Painter.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "support/engine/IdleDevice.h"

namespace kelmora {
namespace {

constexpr int kLabelCount = 36;

// Stands in as the engine's FontMetrics: it counts each width asked for and passes the question on
// to the real font, so the layout gets true widths.
class CountingMetrics final : public FontMetrics {
public:
    float Advance(char32_t character) const override {
        ++count;
        return font_.Advance(character);
    }

    // Mutable because Advance is const yet has to count.
    mutable std::size_t count = 0;

private:
    // Looked up when the object is constructed, so the current engine must already have a Font.
    // FrameOfLabels runs InstallGraphics before installing this class.
    const Font& font_ = Engine::Current().Service<Font>();
};

std::string LabelText(int number) {
    return fmt::format("上官瑶施展<color=#FF8802>烈焰斩</color>，造成<color=red>{}</color>点伤害", number);
}

void FrameOfLabels(benchmark::State& state, bool changing) {
    const ManualClock clock(0);
    Engine engine(clock);
    InstallGraphics(engine);
    const auto& metrics = engine.Install<FontMetrics, CountingMetrics>();
    IdleDevice device;
    Painter painter(device, engine.Service<Resources>(), engine.Service<Font>());

    Object& column = engine.Root().AddChild("Column");
    column.transform.Stretch();
    column.AddComponent<ColumnLayout>(LayoutStyle{.fill = true});
    std::vector<Text*> labels;
    for (int i = 0; i < kLabelCount; ++i) {
        Object& row = column.AddChild("Row");
        labels.push_back(&row.AddComponent<Text>(LabelText(i), TextStyle{.wrap = true, .outline = 1.5f}));
        row.AddComponent<FitContent>();
    }
    // Kept across frames so that a changing label never gets the same text twice: the first frame
    // writes 1 to 36, the second 37 to 72. Those first 36 numbers already use all ten digits, so
    // later frames bring in no new characters.
    int number = 0;
    const auto runFrame = [&] {
        for (Text* label : labels) {
            if (changing) label->SetText(LabelText(++number));
        }
        engine.Tick(1.0 / 60);
        painter.Paint([](Renderer& renderer) { Ui::Current().Draw(renderer); });
    };

    // The first frame measures and draws labels that are all new. It runs before the two baselines
    // are read, so its work stays out of both the timing and the counters.
    runFrame();
    const std::size_t measured = metrics.count;
    const std::size_t rasterised = painter.RasterisedGlyphCount();
    for ([[maybe_unused]] auto iteration : state) runFrame();

    // kAvgIterations divides the total by the number of iterations: 7200 over 100 frames is
    // reported as 72.
    const auto perFrame = [](std::size_t total) {
        return benchmark::Counter(static_cast<double>(total), benchmark::Counter::kAvgIterations);
    };
    state.counters["measured"] = perFrame(metrics.count - measured);
    state.counters["rasterised"] = perFrame(painter.RasterisedGlyphCount() - rasterised);
}
BENCHMARK_CAPTURE(FrameOfLabels, Unchanged, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameOfLabels, AllChanging, true)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelmora
