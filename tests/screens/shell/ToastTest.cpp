#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

#include <fmt/format.h>

#include "engine/ui/Appearance.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/battle/ladders/TowerDesign.h"
#include "game/model/EmailItem.h"
#include "game/model/UserBattleArray.h"
#include "screens/battle/StageDetailPopup.h"
#include "screens/heroes/HeroDetailPopup.h"
#include "screens/heroes/ImprovePopup.h"
#include "screens/heroes/panel/ExtendPopup.h"
#include "screens/online/EmailPopup.h"
#include "screens/online/UserDetailPopup.h"
#include "screens/shell/kit/Notices.h"
#include "screens/shell/kit/Popup.h"
#include "support/game/LateGame.h"
#include "support/screens/OnCanvas.h"
#include "support/screens/ScreenFixture.h"

namespace kelmora {
namespace {

// --- The rule alone ---

constexpr Vec2 kToast{260, 38};

bool ClearOfAll(const Rect& toast, const std::vector<Rect>& rects) {
    return std::ranges::none_of(rects, [&](const Rect& rect) { return toast.Overlaps(rect); });
}

TEST(ToastPlaceTest, AToastLiesInTheLowerHalfAndBesideAPanelThatIsInTheWay) {
    const Rect alone = PlaceToast(kToast, {});
    EXPECT_TRUE(WithinCanvas(alone));
    EXPECT_GT(alone.y, kCanvasSize.y / 2);
    EXPECT_NEAR(alone.Center().x, kCanvasSize.x / 2, 0.5f);
    const ToastSurroundings figure{.art = {{100, 420, 200, 160}}};
    EXPECT_TRUE(ClearOfAll(PlaceToast(kToast, figure), figure.art));

    // A popup whose panel reaches far down, with its title on top and its buttons at its foot.
    const ToastSurroundings popup{.guarded = {{100, 103, 205, 42}, {60, 560, 120, 46}, {225, 560, 120, 46}},
                                  .frames = {{10, 120, 385, 500}}};
    const Rect below = PlaceToast(kToast, popup);
    EXPECT_TRUE(WithinCanvas(below));
    EXPECT_TRUE(ClearOfAll(below, popup.guarded));
    EXPECT_TRUE(ClearOfAll(below, popup.frames));
    EXPECT_GE(below.y, 620);
}

// A panel as large as the screen leaves only its own gaps: the toast covers none of its titles, rows or buttons.
TEST(ToastPlaceTest, OverAPanelWithNoRoomBesideItAToastFindsAGapBetweenItsControls) {
    const ToastSurroundings full{
        .guarded = {{100, 0, 205, 42}, {20, 42, 365, 318}, {20, 400, 365, 240}, {140, 640, 120, 80}},
        .frames = {{0, 0, kCanvasSize.x, kCanvasSize.y}}};
    const Rect gap = PlaceToast(kToast, full);
    EXPECT_TRUE(ClearOfAll(gap, full.guarded));
    EXPECT_GE(gap.y, 360);
    EXPECT_LE(gap.Bottom(), 400);
}

// Toasts in a row take turns in the free room; when there is none left they still stay on the canvas.
TEST(ToastPlaceTest, ToastsInARowStackInsteadOfCoveringEachOther) {
    ToastSurroundings around{.guarded = {{100, 103, 205, 42}}, .frames = {{10, 120, 385, 430}}};
    std::vector<Rect> shown;
    for (int n = 0; n < 4; ++n) {
        const Rect next = PlaceToast(kToast, around);
        EXPECT_TRUE(WithinCanvas(next)) << n;
        EXPECT_TRUE(ClearOfAll(next, shown)) << n;
        EXPECT_TRUE(ClearOfAll(next, around.frames)) << n;
        shown.push_back(next);
        around.guarded.push_back(next);
    }
    around.guarded.push_back({0, 0, kCanvasSize.x, kCanvasSize.y});
    EXPECT_TRUE(WithinCanvas(PlaceToast({420, 38}, around)));
}

// --- The rule on the real popups ---

// What a toast must leave readable and pressable: a title plaque, a control or a text, as far as it is in view.
struct Guarded {
    std::string path;
    Rect rect;
    bool control = false;  // a button, a field or a slider; otherwise a text or a title
};

void CollectGuarded(const Object& object, Rect view, std::vector<Guarded>& found) {
    if (!object.IsActiveSelf() || object.GetComponent<Msg>()) return;
    const Rect rect = object.CanvasRect();
    const auto* image = object.GetComponent<Image>();
    const auto* text = object.GetComponent<Text>();
    const bool read = (text && !text->VisibleText().empty()) || (image && image->SpritePath() == "UI/title_plaque");
    const bool control =
        !read && (object.GetComponent<Button>() || object.GetComponent<TextField>() || object.GetComponent<Slider>());
    if ((read || control) && !object.GetComponent<Popup>()) {
        if (const Rect seen = rect.Intersection(view); !seen.IsEmpty()) {
            found.push_back({object.Path(), seen, control});
        }
    }
    if (object.GetComponent<ClipMask>()) view = view.Intersection(rect);
    for (const Object& child : object.Children()) CollectGuarded(child, view, found);
}

// What the popups that cannot open without their subject are given by their openers.
const std::map<std::string_view, std::function<void(Widget)>>& Openers() {
    static const std::map<std::string_view, std::function<void(Widget)>> openers{
        {BookUpgradePopup::kTemplate,
         [](Widget popup) { popup.As<BookUpgradePopup>().SetSubject(LateGame::MakeHero()->skills.front()); }},
        {EnhancementPopup::kTemplate,
         [](Widget popup) { popup.As<EnhancementPopup>().SetSubject(LateGame::MakeHero()->equipments.front()); }},
        {EmailDetail::kTemplate,
         [](Widget popup) {
             auto mail = std::make_shared<EmailItem>();
             mail->title = "系统邮件";
             mail->content = "欢迎来到玄枢无限";
             popup.As<EmailDetail>().currentEmailItem = mail;
         }},
        {ExtendPopup::kTemplate,
         [](Widget popup) {
             auto& extend = popup.As<ExtendPopup>();
             extend.origial = LateGame::MakeHero();
             extend.success = [] {};
         }},
        {HeroDetailPopup::kTemplate, [](Widget popup) { popup.As<HeroDetailPopup>().heroInfo = LateGame::MakeHero(); }},
        {StageDetailPopup::kTemplate,
         [](Widget popup) {
             auto& stage = popup.As<StageDetailPopup>();
             stage.ladder = BattleType::Tower;
             stage.title = "镇妖塔第1层";
             stage.scenery = "Tower/Hall";
             stage.heroList = TowerDesign::GetBattleArray();
             stage.awardList = TowerDesign::GetTowerInfo().awardList;
         }},
        {UserDetailPopup::kTemplate,
         [](Widget popup) {
             auto team = std::make_shared<UserBattleArray>();
             team->userId = 99;
             team->nickName = "慕容云";
             team->heroList = {LateGame::MakeHero(), LateGame::MakeHero()};
             popup.As<UserDetailPopup>().SetUserBattleArray(team);
         }},
    };
    return openers;
}

// The player and two others, for the arena to show.
std::vector<std::shared_ptr<UserBattleArray>> ArenaRanking() {
    std::vector<std::shared_ptr<UserBattleArray>> ranking;
    for (const auto& [id, name] : {std::pair{7, "玄枢子"}, {3, "慕容云"}, {4, "白素"}}) {
        auto team = std::make_shared<UserBattleArray>();
        team->userId = id;
        team->nickName = name;
        team->integral = 1000;
        team->state = UserBattleArray::kSeasonRunning;
        ranking.push_back(team);
    }
    return ranking;
}

class ToastTest : public ScreenFixture {
protected:
    ToastTest() {
        CreatePlayer();
        Enter("Home");
        Tap({150, 118});
    }

    std::vector<Rect> ToastRects() {
        std::vector<Rect> rects;
        for (const Msg* toast : Canvas()->GetComponentsInChildren<Msg>()) {
            rects.push_back(toast->GetObject().Child("Strip").CanvasRect());
        }
        return rects;
    }

    // Opens the template as its opener would, and calls `look` with it if it is a popup.
    void WithPopup(const std::string& name, const std::function<void(Widget)>& look) {
        std::vector<Handle<Object>> before;
        for (Object& child : Canvas()->Children()) before.emplace_back(child);
        {
            // Said first, so that a popup that crashes for want of a subject from Openers() is named before the end.
            std::fprintf(stderr, "opening %s\n", name.c_str());
            std::fflush(stderr);
            const Widget popup = OpenPopup(name);
            if (const auto opener = Openers().find(name); opener != Openers().end()) opener->second(popup);
            Wait(0.3);
            if (popup && popup->GetComponentInChildren<Popup>()) look(popup);
        }

        for (Object& child : Canvas()->Children()) {
            if (std::ranges::find(before, Handle<Object>(child)) == before.end()) child.Destroy();
        }
        Wait(0.1);
        if (engine.SceneName() != "Home") Enter("Home");
    }

    // Where no place across the middle of the canvas clears all of them, as among the home view's buildings, the
    // toast may lie over the edge of a control, never over a text or a title.
    void ExpectClear(const Rect& toast, const Widget& popup, std::string_view name) {
        constexpr float kEdgeOfAControl = 0.05f;
        std::vector<Guarded> guarded;
        CollectGuarded(*popup, Canvas()->CanvasRect(), guarded);
        bool roomy = false;
        for (float y = 0; y + toast.height <= kCanvasSize.y && !roomy; ++y) {
            const Rect place{toast.x, y, toast.width, toast.height};
            roomy = std::ranges::none_of(guarded, [&](const Guarded& each) { return place.Overlaps(each.rect); });
        }
        for (const Guarded& each : guarded) {
            const Rect covered = toast.Intersection(each.rect);
            if (roomy || !each.control) {
                EXPECT_TRUE(covered.IsEmpty()) << name << ": " << each.path;
            } else {
                EXPECT_LE(covered.width * covered.height, each.rect.width * each.rect.height * kEdgeOfAControl)
                    << name << ": " << each.path;
            }
        }
    }
};

// A new popup brings its own title and buttons; wherever they are, a refusal that it shows lies beside them.
TEST_F(ToastTest, AToastOverAnyPopupCoversNoTitleControlOrText) {
    int popups = 0;
    // Every template is opened without the scene that opens it. One that needs a subject to show gets it from
    // Openers() above; a new popup of that kind goes there, or this test crashes as it opens it, after the line that
    // names it.
    for (const std::string& name : engine.TemplateNames()) {
        WithPopup(name, [&](Widget popup) {
            ++popups;
            ShowToast("礼包码不存在");
            Wait(0.3);
            const std::vector<Rect> toasts = ToastRects();
            ASSERT_EQ(toasts.size(), 1u) << name;
            EXPECT_TRUE(WithinCanvas(toasts[0])) << name;
            ExpectClear(toasts[0], popup, name);
        });
        engine.TakeFaults();  // a popup opened without the scene that opens it may miss some of what it shows
    }
    EXPECT_GE(popups, 35);
}

// Each scene as it opens, and with the panels that it builds in opened by their buttons: a toast lies clear of every
// title, control and text of what is on top. A new scene goes into this table.
TEST_F(ToastTest, AToastOverAnySceneCoversNoTitleControlOrText) {
    struct Case {
        std::string_view scene;
        std::string_view press;  // a button that opens a panel of the scene's own
        std::string_view panel;
        bool ranking = false;  // it shows once the server has sent the arena's ranking
    };
    const Case cases[] = {
        {"Home", "", ""},
        {"Home", "WxMpBtn", "WxMpPopup"},
        {"ResourceArea", "", ""},
        {"HeroPanel", "", ""},
        {"HeroPanel", "FiveElementBtn", "FiveElementPopup"},
        {"Follower", "", ""},
        {"Adventure", "", ""},
        {"Trial", "", ""},
        {"Tower", "", ""},
        {"Arena", "", "", true},
        {"Arena", "RecordBtn", "RecordPopup", true},
        {"Arena", "TipBtn", "TipPopup", true},
        {"Arena", "RankBtn", "ArenaRankPopup", true},
        {"Login", "", ""},
        {"Login", "", "AgreementPopup"},  // a new player's agreement opens by itself
        {"Login", "CurrentArea", "AreaPopup"},
    };
    for (const Case& each : cases) {
        const std::string name = fmt::format("{} {}", each.scene, each.panel);
        Enter(each.scene);
        if (each.ranking) network.Answer("listTopByIntegral", 200, Envelope(ArenaRanking()));
        Wait(0.5);
        // What opens by itself, such as the day's award or the agreement, is closed first.
        for (Object& child : Canvas()->Children()) {
            const Popup* popup = child.GetComponentInChildren<Popup>();
            if (!popup || &*popup->popup != &child || child.name == each.panel) continue;
            if (popup->destroyFlag) {
                child.Destroy();
            } else {
                child.SetActive(false);
            }
        }
        if (!each.press.empty()) Click(each.press);
        Wait(0.3);
        ShowToast("礼包码不存在");
        Wait(0.3);
        const std::vector<Rect> toasts = ToastRects();
        ASSERT_EQ(toasts.size(), 1u) << name;
        EXPECT_TRUE(WithinCanvas(toasts[0])) << name;
        ExpectClear(toasts[0], each.panel.empty() ? Canvas() : Find(each.panel), name);
        Wait(1.5);
        engine.TakeFaults();
    }
}

// The first toast lies below the popup in the canvas's order, but it is drawn over it all the same.
TEST_F(ToastTest, AToastShownBeforeAPopupOpensIsNotCoveredByTheNextOne) {
    for (const std::string_view scene : {"Home", "Adventure"}) {
        Enter(scene);
        Wait(0.5);
        ShowToast("体力不足");
        Wait(0.3);
        OpenPopup("GiftCodePopup");
        Wait(0.3);
        ShowToast("礼包码不存在");
        Wait(0.3);
        const std::vector<Rect> toasts = ToastRects();
        ASSERT_EQ(toasts.size(), 2u) << scene;
        EXPECT_FALSE(toasts[0].Overlaps(toasts[1])) << scene;
        Wait(1.5);
    }
}

TEST_F(ToastTest, TwoRefusalsInARowShowBothAndTheLaterOnTop) {
    WithPopup("GiftCodePopup", [&](Widget popup) {
        ShowToast("礼包码不存在");
        Wait(0.5);
        ShowToast("兑换失败");
        Wait(0.3);
        const std::vector<Rect> toasts = ToastRects();
        ASSERT_EQ(toasts.size(), 2u);
        EXPECT_FALSE(toasts[0].Overlaps(toasts[1]));
        for (const Rect& toast : toasts) ExpectClear(toast, popup, "GiftCodePopup");
        const auto shown = Canvas()->GetComponentsInChildren<Msg>();
        EXPECT_EQ(shown.back()->content, "兑换失败");

        Wait(0.75);
        EXPECT_EQ(ToastRects().size(), 1u);  // each for its own second and a half
        Wait(0.5);
        EXPECT_TRUE(ToastRects().empty());
    });
}

}  // namespace
}  // namespace kelmora
