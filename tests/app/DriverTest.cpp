/*
 * Runs the text commands of a Driver against toy scenes built here and checks their answers and
 * the messages of their errors. The fixture starts a game whose Login scene places its boxes so
 * that some can be pressed and others cannot. Commands and scene callbacks meet in the store: a
 * click writes a key there, and a later `get` reads it back. Tests that need other scenes, the
 * check for listed keys or a second Driver on the same folder build their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "engine/desktop/Bitmap.h"
#include "engine/io/Files.h"
#include "engine/io/Network.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/foundation/Common.h"
#include "game/foundation/UtilStore.h"
#include "game/model/Goods.h"
#include "game/model/Player.h"
#include "support/engine/TemporaryFolder.h"

namespace kelmora {
namespace {

using testing::HasSubstr;

// Saves what it hears of the application, in order.
class Diary : public Component {
    // Appends to one stored string, so the order of the callbacks can still be read after the game
    // has quit. Every entry but `quit` brings its own trailing space.
    static void Note(std::string_view entry) {
        Util::SetStoreAsync("diary", Util::GetStoreOr<std::string>("diary") + std::string(entry));
    }
    void OnApplicationFocus(bool focused) override { Note(focused ? "focus " : "blur "); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause " : "resume "); }
    void OnApplicationQuit() override { Note("quit"); }
};

// The box is measured from the parent's corner: a label at {0, 0} covers its button wherever that
// button lies.
Object& AddBox(Object& parent, std::string name, const Rect& box) {
    Object& object = parent.AddChild(std::move(name));
    object.transform.Place(box);
    return object;
}

// The label is a child as large as the button, so a press aimed at the label's text falls within
// the button too.
void AddButton(Object& parent, std::string name, const Rect& box, std::string label, std::function<void()> action) {
    Object& button = AddBox(parent, std::move(name), box);
    button.AddComponent<Button>().OnClick(std::move(action));
    AddBox(button, "Label", {0, 0, box.width, box.height}).AddComponent<Text>(std::move(label));
}

// Each box serves a case below. Cover comes after Covered with the same rectangle, so it takes the
// press meant for the button. Away begins at x 500, beyond a canvas 405 wide. Enter's label has
// tags and a `#` to try the matching and quoting of targets.
void BuildToyLogin(Object& scene) {
    scene.AddComponent<Diary>();
    AddButton(scene, "Enter", {0, 0, 100, 50}, "<b>开始</b> #冒险", [] { Engine::Current().LoadScene("Home"); });
    AddButton(scene, "Broken", {0, 60, 100, 50}, "", [] { NeedSprite("Icons/Lost"); });
    AddButton(scene, "Covered", {0, 120, 100, 50}, "", [] {});
    AddBox(scene, "Cover", {0, 120, 100, 50}).AddComponent<Image>();
    AddButton(scene, "Away", {500, 0, 100, 50}, "", [] {});
    AddBox(scene, "Name", {0, 180, 200, 40}).AddComponent<TextField>("请输入");

    // The list shows 200 of the 1000 units of its rows, which is four rows of 50 at a time.
    Object& list = AddBox(scene, "List", {0, 300, 200, 200});
    Object& rows = AddBox(list, "Rows", {0, 0, 200, 1000});
    for (int row = 0; row < 20; ++row) {
        const Rect box{0, static_cast<float>(row) * 50, 200, 50};
        // Stores the number counted from one, as `Row@17` counts, so index 16 writes 17.
        AddButton(rows, "Row", box, "", [row] { Util::SetStore("row", row + 1); });
    }
    list.AddComponent<ScrollView>(rows);
}

void RegisterToyScreens(Engine& engine) {
    engine.RegisterScene("Login", BuildToyLogin);
    engine.RegisterScene("Home", [](Object& scene) {
        Text& label = scene.AddChild("Label").AddComponent<Text>();
        label.After(5, [&label] { label.SetText("到了"); });
    });
}

class DriverTest : public testing::Test {
protected:
    // The members are complete before this body runs, so the driver can start the toy game here
    // and each test begins in Login.
    DriverTest() { driver.Run("start"); }

    // Gives the text of a DriveError; any other exception escapes and fails the test. A line that
    // succeeds gives "no error", which contains none of the messages expected, so a missing error
    // fails as well.
    std::string ErrorOf(std::string_view line) {
        try {
            driver.Run(line);
        } catch (const DriveError& error) {
            return error.what();
        }
        return "no error";
    }

    // The clock starts at 1000, from which the clock test counts. The check for listed keys is off
    // because the toy screens store names of their own, such as `row` and `diary`.
    Driver driver{{.now = 1000, .registerScreens = RegisterToyScreens, .listedKeysOnly = false}};
    // Refers to what the driver's device holds, so it has to be declared after `driver`.
    const std::filesystem::path& folder = driver.Device().DataFolder();
};

TEST_F(DriverTest, ClicksScrollsTypesAndWaits) {
    // The seventeenth row begins at 800 in a list that shows 200, so it has to be scrolled into
    // view before the press can land.
    driver.Run("click List/Row@17");
    EXPECT_EQ(driver.Run("get row"), "17");
    // The second text replaces the first, which is why 旧 is missing from the texts below. The
    // space in it needs no quotes, as `type` takes the whole rest of the line.
    driver.Run("type Name 旧");
    driver.Run("type Name 云 游子");
    EXPECT_EQ(driver.Run("texts"), R"(["开始 #冒险","云 游子"])");
    EXPECT_THAT(driver.Run("tree"), HasSubstr(R"({"name":"Enter","rect":[0,0,100,50],"button":true,"children":[)"));

    // The `#` within the quotes belongs to the target, while the one after them starts a comment.
    // The target is only a part of the label and spans a closing tag, so it is compared with the
    // text as shown, without tags.
    driver.Run(R"(click "始 #冒"  # a comment)");
    driver.Run("expect scene Home");
    // The label changes 5 s after Home is built. This wait uses up 4 s and fails; the next one has
    // 2 s more and passes at about the fifth.
    EXPECT_THAT(ErrorOf(R"(until 4 "到了")"), HasSubstr("after 4 s"));
    driver.Run(R"(until 2 "到了")");
}

// All lines run in turn on the one Login scene, so none of them may leave it. `Row@21` asks for
// one row more than the twenty there are, and `Name/Row` for a row under the wrong parent.
TEST_F(DriverTest, WhatAPlayerCouldNotDoIsAnError) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"click Covered", "lands on LoginScene/Cover"},
        {"click Away", "off the screen"},
        {"click Row@21", "there is no Row@21"},
        {"click Name/Row", "there is no Name/Row"},
        {"click Broken", "Icons/Lost"},
        {"type Row 字", "no text field"},
        {"expect no Enter", "is there"},
        {"expect scene Home", "the scene is Login"},
        {"wait soon", "expected a number"},
        {"wait 1 2", "did not expect 2"},
        {"start", "running already"},
        {"dance", "no command dance"},
        {"monkey 500", "Icons/Lost"},
    };
    // Enter would take the monkey to Home. With it switched off, the monkey stays in Login until
    // it presses Broken, whose missing sprite is the error that the last case expects.
    driver.Device().GetEngine().Root().Child("Enter").Require<Button>().SetInteractable(false);
    for (const auto& [line, error] : cases) EXPECT_THAT(ErrorOf(line), HasSubstr(error)) << line;
}

// Commands on the save work between `quit` and `start`, whereas `texts` needs a running game and
// fails.
TEST_F(DriverTest, QuittingLeavesAsAPhoneDoesAndTheSaveCanBeEditedMeanwhile) {
    driver.Run("quit");
    EXPECT_EQ(driver.Run("get diary"), R"("focus blur pause quit")");
    EXPECT_THAT(ErrorOf("texts"), HasSubstr("not running"));

    // Makes 7 the current account, so `set row` writes `7:row`. `raw` adds no account of its own
    // and has to be given the full key.
    driver.Run(R"(set userInfo {"id": 7})");
    driver.Run("set row 3");
    driver.Run("raw 7:damaged !!!=");
    driver.Run("start");
    EXPECT_EQ(Util::GetStore<int>("row"), 3);
    EXPECT_THAT(driver.Run("keys"), HasSubstr(R"("7:row")"));
    // `raw` shows the text just as it is stored, while `get` decodes it and so meets the damage.
    EXPECT_EQ(driver.Run("raw 7:damaged"), R"("!!!=")");
    EXPECT_THAT(ErrorOf("get damaged"), HasSubstr("damaged"));
}

// A game that stores one key of the list and two of its own, one of which the script writes first.
void RegisterKeyedScreens(Engine& engine) {
    engine.RegisterScene("Login", [](Object& scene) {
        AddButton(scene, "Listed", {0, 0, 100, 50}, "", [] { Util::SetStore(StoreKey::kGuideFlag, true); });
        AddButton(scene, "Unlisted", {0, 60, 100, 50}, "", [] { Util::SetStore("newRecord", 1); });
        AddButton(scene, "Scripted", {0, 120, 100, 50}, "", [] { Util::SetStore("row", 2); });
    });
}

// The key in the message has the prefix 0 because no user information was stored. Within one
// Driver the complaint comes once for a key, even across a relaunch.
TEST(ListedKeysTest, AGameThatStoresAKeyTheListLacksFailsNamingItUnlessTheScriptOrAnEarlierRunWroteIt) {
    const TemporaryFolder folder;
    const auto errorOf = [](Driver& driver, std::string_view line) -> std::string {
        try {
            driver.Run(line);
        } catch (const DriveError& error) {
            return error.what();
        }
        return "no error";
    };
    {
        Driver driver({.dataFolder = folder.Path(), .registerScreens = RegisterKeyedScreens});
        // Written before the game starts, so that `row` counts as the script's key when the game
        // itself stores it later.
        driver.Run("set row 1");
        driver.Run("start");
        EXPECT_EQ(errorOf(driver, "click Listed"), "no error");
        EXPECT_EQ(errorOf(driver, "click Scripted"), "no error");
        EXPECT_THAT(errorOf(driver, "click Unlisted"), HasSubstr("the game stored 0:newRecord, which is not listed"));
        driver.Run("quit");
        driver.Run("start");
        EXPECT_EQ(errorOf(driver, "click Unlisted"), "no error") << "told of once";
        driver.Run("quit");
    }
    // What the folder holds already was stored elsewhere.
    Driver later({.dataFolder = folder.Path(), .registerScreens = RegisterKeyedScreens});
    // This Driver's script has written nothing, so both clicks pass only because the keys were in
    // the folder when it opened.
    later.Run("start");
    EXPECT_EQ(errorOf(later, "click Unlisted"), "no error");
    EXPECT_EQ(errorOf(later, "click Scripted"), "no error");
}

TEST_F(DriverTest, TheServerAnswersWithinAFrameOnItsOwnClockUnlessTheNetworkIsDown) {
    const auto askTheTime = [this] {
        auto& network = Engine::Current().Service<Network>();
        const PendingReply reply = network.Send({.url = Common::Current().BaseUrl() + "/public/now"});
        // The reply is read after this single step, so it must have arrived within that frame.
        driver.Device().Step();
        return reply->value();
    };
    // Moves both clocks from 1000 to 1500. The next line takes 100 from the device alone, which
    // leaves 1400 there and 1500 on the server.
    driver.Run("clock 500");
    driver.Run("clock device -100");
    EXPECT_EQ(DeviceNow(), 1400);
    EXPECT_THAT(askTheTime().body, HasSubstr("1500"));

    // The network is cut before the relaunch and has to be still down after it.
    for (const char* line : {"net down", "quit", "start"}) driver.Run(line);
    EXPECT_FALSE(askTheTime().Succeeded());
}

TEST_F(DriverTest, AScriptStopsAtItsFirstErrorAndNamesTheLine) {
    WritePrivateFile(folder / "outer.txt", "# a comment\n\ninclude inner.txt\nset row 2\n");
    WritePrivateFile(folder / "inner.txt", "set row 1\nexpect Nothing\n");
    EXPECT_THAT(ErrorOf("include " + (folder / "outer.txt").string()),
                testing::ContainsRegex("outer.txt:3: .*inner.txt:2: there is no Nothing"));
    EXPECT_EQ(driver.Run("get row"), "1");
}

TEST_F(DriverTest, AShotIsTheCanvasAtTwiceItsSize) {
    driver.Run("shot " + (folder / "shots/login.png").string());
    const auto shot = Bitmap::Load(folder / "shots/login.png");
    ASSERT_TRUE(shot);
    // Twice a canvas of 405 by 720.
    EXPECT_EQ(shot->Size(), (PixelSize{810, 1440}));
    // Column 100 of row 290 is the point (50, 145) of the canvas, inside Cover, which spans y 120
    // to 170 and is drawn white.
    EXPECT_EQ(shot->Row(290)[100], (Pixel{255, 255, 255, 255}));
}

class UnheardNotices final : public PlayerNotices {
    void ShowMsg(std::string_view /*text*/) override {}
    void ShowAward(const ItemList& /*items*/, std::string_view /*title*/, float /*interval*/) override {}
    void RedrawBadge(RedPointType /*type*/) override {}
    bool Mail(const ItemPtr& /*item*/, std::string_view /*title*/) override { return false; }
};

// A way in whose only door leads to `next`: a bare room, or a home whose bag holds a stack of nothing.
void RegisterFlawedScreens(Engine& engine, std::string next) {
    // `next` is captured by value here and in the button, as both callbacks run after this
    // function has returned.
    engine.RegisterScene("Login", [next](Object& scene) {
        AddButton(scene, "Door", {0, 0, 200, 100}, "", [next] { Engine::Current().LoadScene(next); });
    });
    engine.RegisterScene("Cell", [](Object& /*scene*/) {});
    engine.RegisterScene("Home", [](Object& scene) {
        // The player refers to the notices, so they are static and outlive every scene built here.
        static UnheardNotices notices;
        auto& player = scene.AddComponent<Player>(notices);
        player.Init();
        player.myInventory.list.push_back(BuildItem(StarStone()));
        // Set only once the stack is in the bag, so that an otherwise ordinary item ends up with a
        // count of 0.
        player.myInventory.list.back()->count = 0;
    });
}

TEST(MonkeyTest, FindsAScreenWithoutAWayHomeAndAStackOfNothing) {
    struct Case {
        std::string next;
        std::string_view error;
    };
    const Case cases[] = {
        {"Cell", "and then the way home: there is no way home from Cell"},
        {"Home", "the bag holds 0 of StarStone"},
    };
    for (const Case& flaw : cases) {
        // The callback keeps a reference to `flaw`, which lives in `cases` and so outlasts the
        // driver.
        Driver driver({.registerScreens = [&flaw](Engine& engine) { RegisterFlawedScreens(engine, flaw.next); },
                       .listedKeysOnly = false});
        driver.Run("start");
        // Login has a single button, so the monkey has to pass through it to meet either flaw.
        EXPECT_THAT([&] { driver.Run("monkey 300"); }, testing::ThrowsMessage<DriveError>(HasSubstr(flaw.error)))
            << flaw.next;
    }
}

}  // namespace
}  // namespace kelmora
