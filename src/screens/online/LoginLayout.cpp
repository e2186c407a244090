/*
 * Composes the login scene on one canvas that carries both the Login class and the music. The
 * scenery is decoration, while the area bar, the buttons and the popups bear the names by which
 * Login finds them. Both popups start hidden, and Login decides when they show.
 */
#include "engine/ui/AudioSource.h"
#include "screens/online/Login.h"
#include "screens/shell/avatar/AvatarController.h"
#include "screens/shell/kit/BusyButton.h"
#include "screens/shell/widgets/Scenery.h"

namespace kelmora {
namespace {

// A fixed look for the figure in the scenery; no account is known yet at this point. What isn't
// set here keeps the defaults of Avatar.
Avatar SwordRider() {
    Avatar look;
    look.heroName = "云";
    look.skinColor = "#FFDFC4";
    look.hairColor = "#34304E";
    look.pantsColor = "#3C4A6B";
    return look;
}

void AddNightSky(Node canvas) {
    canvas.Picture("Trigrams", "UI/trigram_ring")
        .CenterAt(203, 128)
        .Tinted(Color::Hex(0x9FD8D0, 0.13f))
        .Animated(Motion::Spin(90));
    canvas.Picture("Moon", "Login/Moon").CenterAt(203, 372);
    // Both streaks share tint and motion and differ only in place.
    for (const Vec2 at : {Vec2{88, 289}, Vec2{322, 386}}) {
        canvas.Picture("Streak", "Scenery/CloudStreak")
            .CenterAt(at.x, at.y)
            .Tinted(Color::Hex(0xB4D8D0, 0.5f))
            .Animated(Motion::Drift({8, 0}, 11));
    }
    canvas.Picture("Peaks", "Login/Peaks").Fill();
    canvas.Picture("Island", "Login/Island").CenterAt(356, 290).Animated(Motion::Drift({0, 3}, 5));
    AddCloud(canvas, {44, 537}, 0.6f, Color::Hex(0x8FBDB8));
    AddCloud(canvas, {362, 531}, 0.7f, Color::Hex(0xA1C9C3));
    AddCloud(canvas, {258, 492}, 1.15f, Color::Hex(0xD8EBDD));
    AddCloud(canvas, {166, 502}, -0.85f, Color::Hex(0xC2DFD5));
    AddCrane(canvas, {104, 260}, 1);
    AddCrane(canvas, {38, 245}, 0.52f);
    AddCrane(canvas, {296, 245}, 0.5f);

    // Sword and hero sit in one group, so a single drift moves them together; animated one by one,
    // they could come apart.
    const Node rider = canvas.Group("Rider").Fill().Animated(Motion::Drift({0, 5}, 3.6f));
    rider.Picture("Sword", "Login/Sword").CenterAt(162, 462);
    rider.Figure("Hero", 164).CenterAt(206, 360).As<AvatarController>().SetAvatar(SwordRider());
}

void AddAreaBar(Node canvas) {
    const Node bar = canvas.Picture("CurrentArea", "UI/pill_gold").Sized(264, 42).CenterAt(202, 574).Clickable();
    bar.CheckBox("Check").Pin(Gravity::kLeft, {16, 0});
    // The inset of 50 on each side leaves 264 - 100 = 164 for the name and keeps it clear of the
    // check box and the label at the right.
    const Node name = bar.Group("Name").Fill(Padding::Symmetric(50, 0)).AsRow();
    name.Label("Area", {}, Theme::kBody.Sized(17)).Fitted(Fit::Both);
    name.Seal("New", "新");
    bar.Label("Change", "换区", Theme::kSmall.Sized(14).In(Theme::kGold)).Pin(Gravity::kRight, {-18, 0});
}

void AddAreaPopup(Node canvas) {
    const Node panel = canvas.Group("AreaPopup").Hidden().PopupFrame("选择区服", {360, 520}, OnClose::Hide);
    // The well is 360 - 36 = 324 wide, room for two cells of 150 side by side.
    const Node wrapper = panel.Well("List").Fill({18, 36, 18, 22}).ScrollingGrid("AreaWrapper", {150, 46});
    // Has the same "Area" and "New" children as the bar on the canvas, because DrawArea fills
    // both.
    const Node row = wrapper.Plate("AreaItem").Clickable().AsRow();
    row.Label("Area", {}, Theme::kBody.Sized(16)).Fitted(Fit::Both);
    row.Seal("New", "新");
}

void AddAgreementPopup(Node canvas) {
    // Closing the frame only hides it, as its cancel button does, so the link under the login
    // button can bring it back.
    const Node panel = canvas.Group("AgreementPopup").Hidden().PopupFrame("用户协议", {360, 540}, OnClose::Hide);
    // The bottom inset of 76 keeps the scrolling text off the two buttons.
    const Node lines = panel.Well("Sheet").Fill({18, 36, 18, 76}).ScrollingColumn("Lines", 0, 12);
    lines.Paragraph("Content", {}, Theme::kBody.Sized(14)).Fitted();
    panel.TextButton("CancelBtn", "暂不同意").Pin(Gravity::kBottom, {-70, -22});
    panel.TextButton("AgreeBtn", "同意", Theme::kGoldButton).Pin(Gravity::kBottom, {70, -22});
}

}  // namespace

void Login::Build(Node root) {
    // The audio source has to be on the same node as Login, which asks its own node for it at the
    // start.
    const Node canvas = root.SceneCanvas("Login/Sky").With<Login>().With<AudioSource>("Music/Theme", true);
    AddNightSky(canvas);
    canvas.Picture("Logo", "Login/Logo").CenterAt(202, 126);
    canvas.Picture("Flourish", "Login/Flourish")
        .CenterAt(203, 194)
        .Label("Motto", "云深有路  仙途无尽", Theme::kHeading.Sized(15));

    AddAreaBar(canvas);
    // Scaled by 1.2, the button shows at 204 by 55.2. Login fetches the BusyButton from this very
    // node, so the component must stay on it.
    canvas.TextButton("LoginBtn", "进入游戏", Theme::kGoldButton)
        .Sized(170, 46)
        .CenterAt(202, 634)
        .Scaled(1.2f)
        .With<BusyButton>("登录中");
    // Only the colour sets the agreement's name apart: the whole label takes the click.
    canvas.Label("AgreementBtn", "登录即表示同意<color=#4FE0C8>《用户协议》</color>", Theme::kHint)
        .CenterAt(202, 690)
        .Clickable();

    AddAreaPopup(canvas);
    AddAgreementPopup(canvas);
}

}  // namespace kelmora
