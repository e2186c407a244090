/*
 * Draws through the Painter onto a software device and checks the resulting pixels. PaintOn fills
 * the canvas with a background, runs the test's drawing and leaves the frame in the device, where
 * At and PixelsIn read it back. Drawing is given in canvas units and checks are made in pixels,
 * two to a unit, so most expected positions are double the drawn ones. Engine faults are collected
 * as well, to tell a picture that was quietly skipped from one that was reported.
 */
#include <fstream>

#include "engine/desktop/Graphics.h"
#include "engine/desktop/Painter.h"
#include "engine/desktop/SoftwareDevice.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "support/engine/EngineFixture.h"
#include "support/engine/TemporaryFolder.h"

namespace kelmora {
namespace {

constexpr Rect kCanvas{0, 0, kCanvasSize.x, kCanvasSize.y};
constexpr Pixel kWhitePixel{255, 255, 255, 255};

Quad Plain(const Rect& area, Color color, Blend blend = Blend::Normal) {
    return {.area = area, .tint = CornerColors::All(color), .blend = blend};
}

// The window is wider than the canvas at twice its size, which leaves a bar of 95 pixels at either side.
class PainterTest : public EngineFixture {
protected:
    // Of the 1000 pixels across, 810 belong to the canvas, which leaves 190 for the two bars.
    static constexpr int kBar = 95;

    // `x` and `y` count pixels from the canvas's corner.
    Pixel At(int x, int y) const { return device.Frame().Row(y)[kBar + x]; }

    // The background quad covers the canvas but not the bars. It comes first because later quads
    // are blended over it.
    void PaintOn(Color background, const std::function<void(Renderer&)>& draw) {
        painter.Paint([&](Renderer& renderer) {
            renderer.DrawQuad({}, Plain(kCanvas, background));
            draw(renderer);
        });
    }

    // The path is always "picture", so a test that needs a second sprite has to add it under
    // another path.
    const Sprite& AddSprite(const Bitmap& bitmap) {
        const Sprite& sprite = resources.Add(Sprite{"picture"});
        bitmap.SavePng(resources.FileOf(sprite));
        return sprite;
    }

    std::vector<Pixel> PixelsIn(PixelRect area) const {
        std::vector<Pixel> pixels;
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x) pixels.push_back(At(x, y));
        }
        return pixels;
    }

    TemporaryFolder folder;
    Resources resources{folder.Path()};
    Font font;
    SoftwareDevice device{{1000, 1440}};
    Painter painter{device, resources, font};
};

TEST_F(PainterTest, NothingIsDrawnOnTheBarsOrOutsideTheClip) {
    PaintOn(kBlack, [](Renderer& renderer) {
        // The clip reaches from -50 to 10, and its left part lies outside the canvas. What remains
        // is 10 units, or pixels 0 to 19, so 20 is the first one left black.
        renderer.SetClip(Rect{-50, 0, 60, 10});
        renderer.DrawQuad({}, Plain({-100, -100, 900, 900}, kWhite));
    });
    EXPECT_NE(At(-1, 0), kWhitePixel);
    EXPECT_EQ(At(0, 0), kWhitePixel);
    EXPECT_EQ(At(19, 19), kWhitePixel);
    EXPECT_EQ(At(20, 19).r, 0);
    EXPECT_EQ(At(19, 20).r, 0);
}

TEST_F(PainterTest, TranslucentNeighboursLeaveNoSeamEvenWhenTurnedAndMirrored) {
    // The determinant is -0.64 - 0.36 = -1, so this turns and mirrors without scaling, which
    // reverses the order of a quad's corners.
    const Affine turned{{-0.8f, 0.6f}, {0.6f, 0.8f}, {100.25f, 100.25f}};
    for (const Affine& transform : {Affine{.origin = {100.25f, 100.25f}}, turned}) {
        PaintOn(kBlack, [&](Renderer& renderer) {
            // Four quads meet at the origin, which lies at pixel 200.5, so the upright ones share
            // edges that run exactly through pixel centres. A pixel there must belong to one quad
            // alone: 0.4 of 255 is 102, while two layers would give 163 and none would give 0.
            for (const Vec2 corner : {Vec2{-40, -40}, Vec2{0, -40}, Vec2{-40, 0}, Vec2{0, 0}}) {
                renderer.DrawQuad(transform, Plain({corner.x, corner.y, 40, 40}, kWhite.WithAlpha(0.4f)));
            }
        });
        EXPECT_THAT(PixelsIn({170, 170, 60, 60}), testing::Each(Pixel{102, 102, 102, 255}));
    }
}

TEST_F(PainterTest, TintsRunSmoothlyAndAdditiveQuadsAddLight) {
    PaintOn(Color::Hex(0x400000), [](Renderer& renderer) {
        // The quad is 128 units or 256 pixels tall, so the tint rises by one level a row and row y
        // should show y.
        renderer.DrawQuad({}, {.area = {0, 0, 10, 128}, .tint = CornerColors::Vertical(kBlack, kWhite)});
        renderer.DrawQuad({}, Plain({10, 0, 10, 10}, Color::Hex(0x202000), Blend::Additive));
    });
    for (int y = 0; y < 256; ++y) EXPECT_NEAR(At(5, y).g, y, 1);
    // Additive blending sums the channels: 0x40 + 0x20 gives 0x60 in red, and 0 + 0x20 gives 0x20
    // in green.
    EXPECT_EQ(At(25, 5), (Pixel{0x60, 0x20, 0, 255}));
}

TEST_F(PainterTest, APictureHasNoDarkFringeAndAveragesWhenMinified) {
    Bitmap stripes({64, 64});
    // One row in four is white and the others stay transparent.
    for (int y = 0; y < 64; y += 4) stripes.Paste(Bitmap({64, 1}, kWhitePixel), 0, y);
    const Sprite& sprite = AddSprite(stripes);

    PaintOn(kWhite, [&](Renderer& renderer) { renderer.DrawQuad({}, {{0, 0, 77, 77}, &sprite}); });
    // Enlarged from 64 to 154 pixels, the picture has many pixels between a white row and a
    // transparent one. On white they must stay white; they would turn grey if the hidden colour of
    // transparent pixels were mixed in.
    EXPECT_THAT(PixelsIn({0, 0, 20, 150}), testing::Each(kWhitePixel));

    PaintOn(kBlack, [&](Renderer& renderer) { renderer.DrawQuad({}, {{0, 0, 5, 5}, &sprite}); });
    // Shrunk to 10 pixels, each pixel spans 6.4 rows of the picture. A quarter of the rows is
    // white, which averages to 255 / 4, about 64. Sampling single rows would give stripes instead.
    for (const Pixel pixel : PixelsIn({0, 0, 10, 10})) EXPECT_NEAR(pixel.r, 64, 2);
}

TEST_F(PainterTest, APictureWhoseFileWentAwayIsStillDrawnSmallerWithoutAFault) {
    const Sprite& sprite = AddSprite(Bitmap({64, 64}, kWhitePixel));
    PaintOn(kBlack, [&](Renderer& renderer) { renderer.DrawQuad({}, {{0, 0, 77, 77}, &sprite}); });
    std::filesystem::remove(resources.FileOf(sprite));

    // The frame before drew the picture at 154 pixels and this one wants 10. With the file gone,
    // the smaller drawing has to come from what was already read.
    PaintOn(kBlack, [&](Renderer& renderer) { renderer.DrawQuad({}, {{0, 0, 5, 5}, &sprite}); });
    EXPECT_THAT(PixelsIn({0, 0, 10, 10}), testing::Each(kWhitePixel));
    EXPECT_THAT(engine.TakeFaults(), testing::IsEmpty());
}

TEST_F(PainterTest, AnUnreadablePictureIsOneFault) {
    const Sprite& lost = resources.Add(Sprite{"lost"});
    // Its header is whole, its pixels cut off.
    const Sprite& cut = AddSprite(Bitmap({64, 64}, kWhitePixel));
    // A PNG's signature and header chunk take 33 bytes, so 40 keeps the size readable but almost
    // nothing after it.
    std::filesystem::resize_file(resources.FileOf(cut), 40);
    // Its header claims a picture of 4 GB.
    const Sprite& huge = resources.Add(Sprite{"huge"});
    Bitmap({1, 1}).SavePng(resources.FileOf(huge));
    {
        std::fstream file(resources.FileOf(huge), std::ios::in | std::ios::out | std::ios::binary);
        // Bytes 16 to 23 of a PNG hold its width and height. The length is passed to write()
        // because the data begins with zero bytes, which would end a C string at once.
        file.seekp(16);
        file.write("\x00\x00\x80\x00\x00\x00\x80\x00", 8);
    }

    for (const Sprite* sprite : {&lost, &cut, &huge}) {
        // Two frames draw the same sprite, yet one fault is expected: the failure is remembered
        // and not reported again on every frame.
        for (int frame = 0; frame < 2; ++frame) {
            PaintOn(kBlack, [&](Renderer& renderer) { renderer.DrawQuad({}, {kCanvas, sprite}); });
        }
        EXPECT_THAT(engine.TakeFaults(), testing::ElementsAre(testing::HasSubstr(sprite->path)));
        // Nothing is drawn in place of the picture, so the background shows through.
        EXPECT_EQ(At(10, 10), (Pixel{0, 0, 0, 255}));
    }
}

TEST_F(PainterTest, TextLooksTheSameWhenTheAtlasGrowsOrFillsUp) {
    // 玄 and 枢 side by side, with large glyphs drawn before both or between them.
    const auto paint = [this](char32_t fillerCount, bool fillersFirst) {
        const auto fillers = [fillerCount](Renderer& renderer) {
            // Each filler is a different character and needs its own room in the atlas. They are
            // drawn well below the compared area, so their ink cannot affect the result.
            for (char32_t i = 0; i < fillerCount; ++i) renderer.DrawGlyph({}, {U'云' + i, {100, 400}, 190});
        };
        PaintOn(kBlack, [&](Renderer& renderer) {
            if (fillersFirst) fillers(renderer);
            renderer.DrawGlyph({}, {U'玄', {0, 20}, 20});
            if (!fillersFirst) fillers(renderer);
            renderer.DrawGlyph({}, {U'枢', {20, 20}, 20});
        });
        return PixelsIn({0, 0, 80, 50});
    };
    const std::vector<Pixel> alone = paint(0, false);
    // Guards the comparisons below, which would also hold if no text were drawn at all.
    EXPECT_THAT(alone, testing::Contains(kWhitePixel));
    // Enough to fill the atlas once, which then grows and keeps the glyphs placed in the frame before.
    EXPECT_TRUE(paint(8, true) == alone);
    // Enough to fill it, grown, in the middle of a frame, more than once.
    EXPECT_TRUE(paint(60, false) == alone);
}

TEST_F(PainterTest, AFrameInWhichNothingChangedMeasuresAndRasterisesNoText) {
    struct CountingMetrics final : FontMetrics {
        // Counts requests and gives every character the same width. The counter is mutable because
        // Advance is const.
        float Advance(char32_t /*character*/) const override { return ++count, 1.0f; }
        mutable int count = 0;
    };
    InstallGraphics(engine);
    const auto& metrics = engine.Install<FontMetrics, CountingMetrics>();
    // The text holds a byte that is invalid in UTF-8, a control character and an emoji next to
    // ordinary characters, so that text which is hard to measure or draw is also covered by the
    // rule of no repeated work.
    auto& label = Spawn<Text>("云深<size=120>有路\xFF\x01\U0001F600", TextStyle{.wrap = true, .outline = 1.5f});
    label.GetObject().transform.Stretch();
    const auto workAfterAFrame = [&] {
        Step();
        painter.Paint([](Renderer& renderer) { Ui::Current().Draw(renderer); });
        // Both numbers are running totals, so two equal pairs mean that the frame between them did
        // no text work.
        return std::pair(metrics.count, painter.RasterisedGlyphCount());
    };

    const auto first = workAfterAFrame();
    // Setting the text it already has must not count as a change.
    label.SetText(label.GetText());
    EXPECT_EQ(workAfterAFrame(), first);

    label.SetText("仙途");
    const auto changed = workAfterAFrame();
    EXPECT_GT(changed.first, first.first);
    EXPECT_GT(changed.second, first.second);
}

}  // namespace
}  // namespace kelmora
