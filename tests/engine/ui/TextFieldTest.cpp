/*
 * Edits a one-line text field through keys, presses, composed input and pastes, and checks its
 * text, what it shows and which changes it reports. The members install the resources and the UI
 * before the field is spawned, and the constructor then places the field and records each reported
 * text.
 */
#include "engine/ui/Resources.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Ui.h"
#include "support/engine/EngineFixture.h"

namespace kelmora {
namespace {

class TextFieldTest : public EngineFixture {
protected:
    TextFieldTest() {
        field.GetObject().transform.Place({0, 0, 100, 30});
        field.onValueChanged.Subscribe(field, [this](const std::string& text) { changes.push_back(text); });
    }

    Resources& resources = engine.Install<Resources>();
    Ui& ui = engine.Install<Ui>();
    TextField& field = Spawn<TextField>("请输入", TextFieldStyle{.size = 10, .padding = 10, .characterLimit = 12});
    std::vector<std::string> changes;
};

TEST_F(TextFieldTest, EditsWholeCharactersAtTheCaret) {
    // Backspace in an empty field and Delete at the end change nothing and report nothing, and
    // neither do the caret moves, so nine calls give four reports.
    field.Press(EditKey::Backspace);
    field.Insert("云深路");
    field.Press(EditKey::Delete);
    field.Press(EditKey::Left);
    field.Insert("有");
    field.Press(EditKey::Home);
    field.Press(EditKey::Delete);
    field.Press(EditKey::End);
    field.Press(EditKey::Backspace);
    EXPECT_THAT(changes, testing::ElementsAre("云深路", "云深有路", "深有路", "深有"));
}

TEST_F(TextFieldTest, APressTakesTheKeyboardAndPlacesTheCaret) {
    field.SetText("云深路");
    // Text starts behind the padding of 10 with characters 10 wide, so 29 is nearest to the edge
    // at 30, between the second and the third.
    ui.PointerDown({29, 15});
    ui.PointerUp({29, 15});
    ASSERT_EQ(TextField::Focused(), &field);
    field.Insert("有");
    EXPECT_EQ(field.GetText(), "云深有路");
}

TEST_F(TextFieldTest, ACompositionShowsButIsNoPartOfTheTextUntilItIsCommitted) {
    EXPECT_EQ(field.VisibleText(), "请输入");
    field.Insert("云");
    field.Compose("shen");
    // While a composition is open, Backspace must leave the committed text alone.
    field.Press(EditKey::Backspace);
    EXPECT_EQ(field.VisibleText(), "云shen");
    EXPECT_EQ(field.GetText(), "云");

    field.Insert("深");
    EXPECT_EQ(field.VisibleText(), "云深");
}

TEST_F(TextFieldTest, APasteIsMadeOneValidLineWithinTheLimitAndTheCaretStaysInView) {
    field.Insert("一\n二\t\xFF三四五六七八九十百千万");
    // The line break and the tab are dropped, the bad byte counts as one character, and the limit
    // of 12 cuts off the last two.
    EXPECT_EQ(field.GetText(), "一二\uFFFD三四五六七八九十百");
    EXPECT_FLOAT_EQ(field.CaretRect().x, 90);
}

}  // namespace
}  // namespace kelmora
