/*
 * Scrolls a column of clickable rows by drag, flick, wheel and direct calls, and checks where the
 * content comes to rest. The rows are 5000 high in a window of 200, so the offset runs from 0 to
 * 4800. Tests read it from the content's place on the canvas rather than from the view, and the
 * buttons record the last row clicked.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "support/ui/UiFixture.h"

namespace kelmora {
namespace {

// A hundred rows of 50, seen through a window from 100 down to 300.
class ScrollViewTest : public UiFixture {
protected:
    ScrollViewTest() {
        content.AddComponent<ColumnLayout>(LayoutStyle{.fill = true});
        content.AddComponent<FitContent>();
        for (int i = 0; i < 100; ++i) {
            Object& row = AddBox(content, "Row", {0, 0, 0, 50});
            row.AddComponent<Image>();
            row.AddComponent<Button>().OnClick([this, i] { clicked = i; });
        }
    }

    // The window's top is at 100, so content that has moved up to y = -300 is scrolled by 400.
    float Offset() const { return 100 - content.CanvasRect().y; }

    // These initializers depend on one another and run in the order of declaration, before the
    // constructor's body adds the rows.
    Object& window = AddBox(canvas, "Window", {0, 100, 200, 200});
    Object& content = window.AddChild("Content");
    ScrollView& view = window.AddComponent<ScrollView>(content);
    int clicked = -1;
};

TEST_F(ScrollViewTest, ClippedRowsAreNeitherDrawnNorClicked) {
    // Half of 4800 is 2400, which puts row 48 at the window's top. Rows 47 and 52 lie under the
    // taps at 99 and 301, but outside the window.
    view.SetNormalizedPosition(0.5f);
    Tap({100, 99});
    Tap({100, 301});
    EXPECT_EQ(clicked, -1);
    Tap({100, 101});
    EXPECT_EQ(clicked, 48);

    const auto& quads = Drawn().quads;
    ASSERT_EQ(quads.size(), 6u);
    EXPECT_THAT(quads[1].area, IsAbout({0, 100, 200, 50}));
    EXPECT_THAT(quads[1].clip, testing::Optional(IsAbout({0, 100, 200, 200})));
}

TEST_F(ScrollViewTest, AFlickGlidesOnAndAHeldDragDoesNot) {
    Pull({100, 280}, {100, 180});
    Wait(0.5);
    ui.PointerUp({100, 180});
    Wait(1);
    EXPECT_NEAR(Offset(), 100, 0.1);

    Pull({100, 280}, {100, 180});
    ui.PointerUp({100, 180});
    Wait(3);
    const float rest = Offset();
    // Without a glide the two drags would end at 200.
    EXPECT_GT(rest, 400);
    Wait(1);
    EXPECT_EQ(Offset(), rest);
    EXPECT_EQ(clicked, -1);
}

TEST_F(ScrollViewTest, SpringsBackFromBeyondItsEnd) {
    Pull({100, 120}, {100, 220});
    // The content gives way by less than the 100 pulled, because it is already at its start.
    EXPECT_THAT(Offset(), testing::AllOf(testing::Lt(0), testing::Gt(-100)));
    ui.PointerUp({100, 220});
    Wait(1);
    EXPECT_EQ(Offset(), 0);
}

TEST_F(ScrollViewTest, StaysInRangeWhenWheeledAndWhenRowsGo) {
    Object& thumb = AddBox(window, "Thumb", {196, 0, 4, 0});
    view.SetThumb(thumb);
    ui.PointerMove({100, 200});
    ui.Wheel(1000);
    EXPECT_EQ(Offset(), 4800);
    EXPECT_EQ(view.NormalizedPosition(), 1);

    // Eight rows are 400 high, so the offset must fall to 200 at once, with no frame in between.
    // The thumb then takes 200 / 400 of the window and stands at its lower end.
    for (int i = 8; i < 100; ++i) content.ChildAt(i).SetActive(false);
    EXPECT_EQ(Offset(), 200);
    EXPECT_THAT(thumb.CanvasRect(), IsAbout({196, 200, 4, 100}));
}

TEST_F(ScrollViewTest, ScrollsIntoViewNoFurtherThanNeeded) {
    // Row 10 ends at 550, and 550 - 200 is 350. Row 8 is then already in view, so nothing moves;
    // row 2 starts at 100, above the window. Each case starts from the offset the last one left.
    for (const auto& [row, offset] : {std::pair{10, 350}, {8, 350}, {2, 100}}) {
        ScrollView::ScrollIntoView(content.ChildAt(row));
        EXPECT_NEAR(Offset(), offset, 0.01);
    }
}

TEST_F(ScrollViewTest, AStripInARowTakesOnlyTheDragsAlongIt) {
    Object& row = content.ChildAt(3);
    Object& strip = AddBox(row, "Strip", {0, 0, 600, 0});
    row.AddComponent<ScrollView>(strip, Axis::Horizontal);

    // The first pull goes mainly sideways and its 5 upwards must not reach the outer view, or the
    // offset below would be 105.
    Pull({150, 275}, {50, 270});
    ui.PointerCancel();
    Pull({100, 275}, {95, 175});
    EXPECT_LT(strip.CanvasRect().x, -100);
    EXPECT_NEAR(Offset(), 100, 0.1);
}

}  // namespace
}  // namespace kelmora
