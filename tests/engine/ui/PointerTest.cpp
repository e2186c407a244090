/*
 * Plays pointer input into a small tree of boxes and checks which object it reaches and what comes
 * of it. Buttons from AddButton and the Draggable component write to one shared journal, so a
 * single list shows the order of events across objects. Pressed clears that journal before its
 * tap, which keeps its answers independent; the tests that compare the whole journal let it grow
 * from step to step.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "support/ui/UiFixture.h"

namespace kelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

class Draggable : public Component, public DragHandler, public HoverHandler {
public:
    explicit Draggable(Journal& journal) : journal_(journal) {}

    void OnBeginDrag(const PointerEvent&) override { journal_.push_back("begin"); }
    // The deltas add up to the pointer's net way, so a drag that returns to its start must come to
    // zero.
    void OnDrag(const PointerEvent& event) override { moved += event.delta; }
    void OnEndDrag(const PointerEvent&) override { journal_.push_back("end"); }
    void OnPointerEnter(const PointerEvent&) override { journal_.push_back("enter"); }
    void OnPointerExit(const PointerEvent&) override { journal_.push_back("exit"); }

    Vec2 moved;

private:
    Journal& journal_;
};

class PointerTest : public UiFixture {
protected:
    Object& AddButton(Object& parent, const std::string& name, const Rect& box) {
        Object& object = AddBox(parent, name, box);
        // The name is captured by value, since the handler outlives the call that passed the
        // string.
        object.AddComponent<Button>().OnClick([this, name] { journal.push_back(name); });
        return object;
    }

    // The name of the button that a tap there presses.
    std::string Pressed(Vec2 point) {
        journal.clear();
        Tap(point);
        return journal.empty() ? "" : journal.back();
    }

    Journal journal;
};

TEST_F(PointerTest, HitsFollowSortingOrderAndThenTheHierarchy) {
    const Rect box{0, 0, 100, 100};
    Object& field = AddBox(canvas, "Field", box);
    Object& figure = AddButton(field, "Figure", box);
    Object& other = AddButton(field, "Other", box);
    Object& popup = AddButton(canvas, "Popup", box);
    EXPECT_THAT(ui.RayCast({50, 50}), ElementsAre(&popup, &other, &figure));

    SetSortingOrder(figure, 100);
    EXPECT_THAT(ui.RayCast({50, 50}), ElementsAre(&figure, &popup, &other));
    // Once field has an order of its own, the 100 ranks figure only within field, so popup comes
    // ahead of both of field's buttons.
    SetSortingOrder(field, 0);
    EXPECT_THAT(ui.RayCast({50, 50}), ElementsAre(&popup, &figure, &other));

    popup.AddComponent<IgnorePointer>();
    figure.SetActive(false);
    EXPECT_THAT(ui.RayCast({50, 50}), ElementsAre(&other));
}

TEST_F(PointerTest, AClickRisesToTheFirstHandlerAndNeverSinksToWhatIsCovered) {
    Object& row = AddButton(canvas, "Row", {0, 0, 300, 100});
    AddBox(row, "Icon", {0, 0, 100, 100}).AddComponent<Image>();
    Object& inner = AddButton(row, "Inner", {100, 0, 100, 100});
    auto& cover = AddBox(canvas, "Cover", {200, 0, 100, 100}).AddComponent<Image>();

    EXPECT_EQ(Pressed({50, 50}), "Row");
    EXPECT_EQ(Pressed({150, 50}), "Inner");
    // Cover handles no clicks, yet its image stops the tap from reaching Row beneath it.
    EXPECT_EQ(Pressed({250, 50}), "");
    cover.SetTakesHits(false);
    EXPECT_EQ(Pressed({250, 50}), "Row");
    inner.Require<Button>().SetInteractable(false);
    EXPECT_EQ(Pressed({150, 50}), "");
}

TEST_F(PointerTest, HitsFollowRotationAndMirroring) {
    Object& holder = AddBox(canvas, "Holder", {0, 0, 200, 200});
    AddButton(holder, "Corner", {0, 0, 60, 60});
    // Mirroring about the centre at x = 100 moves Corner from 0..60 to 140..200. The quarter turn
    // then takes its middle from 70 right and 70 above the centre to 70 right and 70 below, which
    // is (170, 170).
    holder.transform.scale.x = -1;
    EXPECT_EQ(Pressed({170, 30}), "Corner");
    EXPECT_EQ(Pressed({30, 30}), "");
    holder.transform.rotation = 90;
    EXPECT_EQ(Pressed({170, 170}), "Corner");
}

TEST_F(PointerTest, ADragCancelsTheClickAndATrembleDoesNot) {
    Object& list = AddBox(canvas, "List", {0, 0, 200, 200});
    auto& draggable = list.AddComponent<Draggable>(journal);
    auto& button = AddButton(list, "Row", {0, 0, 200, 200}).Require<Button>();

    Pull({50, 50}, {53, 53});
    // A move of 3 each way is too short for a drag, so the button still looks pressed and the
    // release clicks.
    EXPECT_LT(button.pose.scale.x, 1);
    ui.PointerUp({53, 53});
    Pull({50, 50}, {50, 100});
    EXPECT_EQ(button.pose.scale.x, 1);
    // The way back to (50, 50) must be reported as a last drag, or moved would keep the 50
    // downwards. No click follows, although the press ends where it began.
    ui.PointerUp({50, 50});
    ui.PointerMove({300, 300});

    EXPECT_THAT(journal, ElementsAre("enter", "Row", "begin", "end", "exit"));
    EXPECT_EQ(draggable.moved, Vec2{});
}

TEST_F(PointerTest, APressThatEndsElsewhereOrLosesItsButtonClicksNothing) {
    Object& left = AddButton(canvas, "Left", {0, 0, 100, 100});
    AddButton(canvas, "Right", {100, 0, 100, 100});
    ui.PointerDown({50, 50});
    ui.PointerUp({150, 50});

    ui.PointerDown({50, 50});
    ui.PointerCancel();
    ui.PointerUp({50, 50});

    ui.PointerDown({50, 50});
    left.Destroy();
    Step();
    // The release falls on a button that never took the press, so it must not click.
    AddButton(canvas, "Newcomer", {0, 0, 100, 100});
    ui.PointerUp({50, 50});
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(PointerTest, ASmallButtonReachesOutOverItsBackdropButNotIntoANeighbour) {
    AddButton(canvas, "Backdrop", {0, 0, 400, 400});
    AddButton(canvas, "Wide", {0, 100, 98, 60});
    AddButton(canvas, "Minus", {100, 100, 20, 20});
    AddButton(canvas, "Plus", {126, 100, 20, 20});

    // The gap from 120 to 126 is shared by nearness: 122 is 2 from Minus and 4 from Plus. Past
    // Plus's edge at 146, a tap 10 away still counts and one 14 away does not. At 95 the tap is
    // inside Wide, which beats Minus's reach.
    const std::pair<Vec2, std::string> cases[] = {
        {{110, 92}, "Minus"}, {{95, 110}, "Wide"},  {{118, 110}, "Minus"},    {{122, 110}, "Minus"},
        {{124, 110}, "Plus"}, {{156, 110}, "Plus"}, {{160, 110}, "Backdrop"},
    };
    for (const auto& [point, name] : cases) EXPECT_EQ(Pressed(point), name) << point.x << ", " << point.y;

    AddButton(canvas, "Popup", {0, 0, 400, 400});
    EXPECT_EQ(Pressed({110, 92}), "Popup");
}

TEST_F(PointerTest, ABindingReplacesTheLastLeavesListenersAndIsNotCopied) {
    Object& row = AddButton(canvas, "First", {0, 0, 100, 100});
    auto& button = row.Require<Button>();
    button.onClick.Subscribe(button, [this] { journal.push_back("listener"); });
    // The binding removes itself while it runs and then reads its captured name, so the closure
    // has to stay alive until the call returns.
    button.OnClick([this, &button, name = std::string("a second binding, too long to lie inline")] {
        button.OnClick(nullptr);
        journal.push_back(name.substr(2, 6));
    });
    ui.Click(canvas.AddCopyOf(row));
    ui.Click(row);
    ui.Click(row);
    EXPECT_THAT(journal, ElementsAre("listener", "second", "listener"));
}

TEST_F(PointerTest, OverlapGivesTheLargestFirst) {
    Object& much = AddButton(canvas, "Much", {0, 0, 50, 50});
    Object& little = AddButton(canvas, "Little", {60, 0, 50, 50});
    AddButton(canvas, "Apart", {0, 60, 50, 50});
    // The box covers 30 of Much's width and 10 of Little's, so Much leads although Little is the
    // later sibling.
    EXPECT_THAT(ui.OverlapBox({20, 0, 50, 50}), ElementsAre(&much, &little));
}

TEST_F(PointerTest, FocusEndsWithAPressElsewhereOrWhenHidden) {
    Object& field = AddBox(canvas, "Field", {0, 0, 100, 100});
    auto& owner = field.AddComponent<Image>();
    ui.SetFocus(&owner);
    Tap(field);
    EXPECT_EQ(ui.Focus(), &owner);
    Tap({200, 200});
    EXPECT_EQ(ui.Focus(), nullptr);

    ui.SetFocus(&owner);
    field.SetActive(false);
    Step();
    field.SetActive(true);
    EXPECT_EQ(ui.Focus(), nullptr);
}

TEST_F(PointerTest, ACopiedSliderMovesItsOwnFillAndTellsOnlyOfThePlayer) {
    Object& original = AddBox(canvas, "Volume", {100, 0, 200, 20});
    original.AddChild("Fill").transform.Stretch();
    original.AddComponent<Slider>(original.Child("Fill"));
    original.AddComponent<SliderGrip>();
    Object& copy = canvas.AddCopyOf(original);
    auto& slider = copy.Require<Slider>();
    std::vector<float> heard;
    slider.onValueChanged.Subscribe(slider, [&heard](float value) { heard.push_back(value); });

    slider.SetValue(30);
    slider.SetMaxValue(40);
    EXPECT_THAT(copy.Child("Fill").CanvasRect(), IsAbout({100, 0, 150, 20}));
    EXPECT_EQ(original.Child("Fill").Size().x, 0);

    // Only the drag is heard, not the setters above: x = 150 is 50 / 200 along the track, so 10 of
    // 40, and x = 400 is past the end and held at 40.
    Pull({150, 10}, {400, 300}, 1);
    EXPECT_THAT(heard, ElementsAre(10, 40));
    slider.SetMaxValue(0);
    EXPECT_EQ(slider.Share(), 0);
}

}  // namespace
}  // namespace kelmora
