/*
 * Lays out the scene: a night backdrop, the title and hint, a panel with a scrolling list, and the
 * way back to the login. Build attaches Roles to the canvas and makes a single row, whose labels
 * start empty and whose parts are reached by name later.
 */
#include "screens/online/Roles.h"
#include "screens/shell/widgets/Scenery.h"

namespace kelmora {
namespace {

constexpr float kRowHeight = 78;

void AddScenery(Node canvas) {
    canvas.Picture("Moon", "Login/Moon").CenterAt(64, 40).Scaled(0.45f);
    canvas.Picture("Peaks", "Login/Peaks").Fill();
    AddCloud(canvas, {60, 560}, 0.7f, Color::Hex(0x8FBDB8));
    AddCloud(canvas, {340, 520}, -0.8f, Color::Hex(0xA1C9C3));
    AddCrane(canvas, {340, 118}, -0.5f);
}

// The portrait is centred on half of kRowHeight, while the name (12 to 38) and the power (42 to
// 64) have fixed places, so a new height moves the first but not the others.
void AddRow(Node wrapper) {
    const Node row = wrapper.Plate("UserItem", kRowHeight);
    row.Label("Rank", {}, Theme::kHeading.Sized(18).Centered()).At(6, 0, 26, kRowHeight);
    row.Portrait("AvatarRound", 58).CenterAt(64, kRowHeight / 2);
    row.Label("Name", {}, Theme::kBody).At(100, 12, 172, 26);
    row.Picture("Flame", "Icons/Stat/Power").At(98, 42, 20, 20);
    row.Label("Power", {}, Theme::kHeading.Sized(15)).At(120, 42, 150, 22);
    row.Seal("Current", "当前").Pin(Gravity::kTopRight, {-8, 6});
    row.SmallButton("Btn", "进入", Theme::kGoldButton).Pin(Gravity::kBottomRight, {-10, -8});
}

}  // namespace

void Roles::Build(Node root) {
    const Node canvas = root.SceneCanvas("Login/Sky").With<Roles>();
    AddScenery(canvas);
    canvas.TitlePlaque("Title", "选择角色").CenterAt(203, 74);
    canvas.Label("Hint", "同一账号在各区的角色，均可在此进入", Theme::kHint.Centered().Outlined()).At(20, 104, 365, 22);

    const Node panel = canvas.Panel("Panel").At(12, 134, 381, 470);
    const Node well = panel.Well("List").Fill({14, 16, 14, 16});
    AddRow(well.ScrollingColumn("UserWrapper"));
    well.EmptyMark("暂无可进入的角色");

    canvas.TextButton("LogoutBtn", "返回登录").CenterAt(203, 650);
}

}  // namespace kelmora
