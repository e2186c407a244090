#include <functional>
#include <map>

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
#include "support/screens/ScreenFixture.h"

namespace kelmora {
namespace {

// --- The rule alone ---

constexpr Vec2 kToast{260, 38};

bool ClearOfAll(const Rect& toast, const std::vector<Rect>& rects) {
    return std::ranges::none_of(rects, [&](const Rect& rect) { return toast.Overlaps(rect); });
}

bool WithinCanvas(const Rect& rect) {
    return rect.x >= 0 && rect.y >= 0 && rect.Right() <= kCanvasSize.x && rect.Bottom() <= kCanvasSize.y;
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
};

void CollectGuarded(const Object& object, Rect view, std::vector<Guarded>& found) {
    if (!object.IsActiveSelf() || object.GetComponent<Msg>()) return;
    const Rect rect = object.CanvasRect();
    const auto* image = object.GetComponent<Image>();
    const auto* text = object.GetComponent<Text>();
    const bool guarded = object.GetComponent<Button>() || object.GetComponent<TextField>() ||
                         object.GetComponent<Slider>() || (text && !text->VisibleText().empty()) ||
                         (image && image->SpritePath() == "UI/title_plaque");
    if (guarded && !object.GetComponent<Popup>()) {
        if (const Rect seen = rect.Intersection(view); !seen.IsEmpty()) found.push_back({object.Path(), seen});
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
        const Widget popup = OpenPopup(name);
        if (const auto opener = Openers().find(name); opener != Openers().end()) opener->second(popup);
        Wait(0.3);
        if (popup && popup->GetComponentInChildren<Popup>()) look(popup);

        for (Object& child : Canvas()->Children()) {
            if (std::ranges::find(before, Handle<Object>(child)) == before.end()) child.Destroy();
        }
        Wait(0.1);
        if (engine.SceneName() != "Home") Enter("Home");
    }

    void ExpectClear(const Rect& toast, const Widget& popup, std::string_view name) {
        std::vector<Guarded> guarded;
        CollectGuarded(*popup, Canvas()->CanvasRect(), guarded);
        for (const Guarded& each : guarded) EXPECT_FALSE(toast.Overlaps(each.rect)) << name << ": " << each.path;
    }
};

// A new popup brings its own title and buttons; wherever they are, a refusal that it shows lies beside them.
TEST_F(ToastTest, AToastOverAnyPopupCoversNoTitleControlOrText) {
    int popups = 0;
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
