#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "support/ui/UiFixture.h"

namespace kelmora {
namespace {

// Wraps as a text of that length would, in lines 10 high.
class Paragraph : public Graphic {
public:
    explicit Paragraph(float length) : length_(length) {}

    void SetLength(float length) {
        length_ = length;
        GetObject().Touch();
    }
    void Draw(Renderer&, const DrawContext&) const override {}
    Vec2 PreferredSize(float width) const override {
        ++timesMeasured;
        return {std::min(length_, width), 10 * std::ceil(length_ / width)};
    }

    mutable int timesMeasured = 0;

private:
    float length_;
};

using LayoutTest = UiFixture;

TEST_F(LayoutTest, ARowAlignsItsActiveChildrenAndSharesTheRest) {
    Object& row = AddBox(canvas, "Row", {0, 0, 200, 50});
    row.AddComponent<RowLayout>(LayoutStyle{Padding::All(5), {10, 0}, Gravity::kRight});
    Object& first = AddBox(row, "First", {0, 0, 30, 20});
    Object& middle = AddBox(row, "Middle", {0, 0, 40, 40});
    Object& last = AddBox(row, "Last", {0, 0, 50, 10});
    Object& badge = AddBox(row, "Badge", {1, 2, 3, 4});
    badge.AddComponent<IgnoreLayout>();
    EXPECT_THAT(first.CanvasRect(), IsAbout({55, 15, 30, 20}));
    EXPECT_THAT(last.CanvasRect(), IsAbout({145, 20, 50, 10}));
    EXPECT_THAT(badge.CanvasRect(), IsAbout({1, 2, 3, 4}));

    middle.SetActive(false);
    EXPECT_EQ(first.CanvasRect().x, 105);
    middle.SetActive(true);
    middle.AddComponent<Flexible>();
    EXPECT_THAT(middle.CanvasRect(), IsAbout({45, 5, 90, 40}));
    first.SetParent(row);
    last.Destroy();
    EXPECT_THAT(middle.CanvasRect(), IsAbout({5, 5, 150, 40}));
}

TEST_F(LayoutTest, AGridWrapsCentresAndFollowsItsWidth) {
    Object& grid = AddBox(canvas, "Grid", {0, 0, 210, 0});
    grid.transform.pivot.y = 0;
    auto& layout = grid.AddComponent<GridLayout>(Vec2{60, 40}, LayoutStyle{{}, {6, 4}, Gravity::kTop});
    grid.AddComponent<FitContent>();
    Object& first = grid.AddChild("Cell");
    EXPECT_THAT(first.CanvasRect(), IsAbout({75, 0, 60, 40}));
    layout.keepsEmptyColumns = true;
    grid.Touch();
    EXPECT_EQ(first.CanvasRect().x, 9);

    for (int i = 0; i < 3; ++i) grid.AddCopyOf(first);
    EXPECT_THAT(grid.ChildAt(3).CanvasRect(), IsAbout({9, 44, 60, 40}));
    EXPECT_EQ(grid.Size().y, 84);

    grid.transform.size.x = 30;
    Drawn();
    EXPECT_EQ(grid.Size().y, 172);
}

class ChatLayoutTest : public UiFixture {
protected:
    ChatLayoutTest() {
        list.transform.pivot.y = 0;
        list.AddComponent<ColumnLayout>(LayoutStyle{.spacing = {0, 5}, .fill = true});
        list.AddComponent<FitContent>();
        list.AddChild("Message", [](Object& message) {
            message.AddComponent<RowLayout>();
            message.AddComponent<FitContent>();
            AddBox(message, "Face", {0, 0, 40, 40});
            Object& bubble = message.AddChild("Bubble");
            bubble.AddComponent<ColumnLayout>(LayoutStyle{Padding::All(8)});
            bubble.AddComponent<FitContent>(Fit::Both);
            Object& words = bubble.AddChild("Words");
            words.AddComponent<Paragraph>(50);
            words.AddComponent<FitContent>(Fit::Both, 100);
        });
        list.AddCopyOf(list.ChildAt(0));
    }

    Object& list = AddBox(canvas, "List", {0, 0, 300, 0});
};

TEST_F(ChatLayoutTest, BubblesFollowTheirTextAndPushTheRowsBelow) {
    EXPECT_THAT(list.ChildAt(1).Child("Bubble").CanvasRect(), IsAbout({40, 45, 66, 26}));

    list.Require<Paragraph>().SetLength(450);
    EXPECT_THAT(list.Child("Bubble").CanvasRect(), IsAbout({40, 0, 116, 66}));
    EXPECT_THAT(list.ChildAt(1).CanvasRect(), IsAbout({0, 71, 300, 40}));

    list.Require<Paragraph>().SetLength(10);
    EXPECT_THAT(list.CanvasRect(), IsAbout({0, 0, 300, 85}));
}

TEST_F(ChatLayoutTest, WhatHasNotChangedIsNotMeasuredAgain) {
    Step();
    const int& timesMeasured = list.Require<Paragraph>().timesMeasured;
    const int before = timesMeasured;
    list.ChildAt(1).Require<Paragraph>().SetLength(300);
    list.transform.position.y += 10;
    Step(3);
    Drawn();
    EXPECT_EQ(timesMeasured, before);
}

TEST_F(LayoutTest, AnObjectIsNoticedEvenIfItsBuilderAskedForAPlace) {
    canvas.AddComponent<ColumnLayout>(LayoutStyle{Padding::All(7)});
    Object& built = canvas.AddChild("Built", [this](Object&) { canvas.CanvasRect(); });
    EXPECT_EQ(built.CanvasPosition(), (Vec2{7, 7}));
}

}  // namespace
}  // namespace kelmora
