/*
 * Builds the home scene's tree of nodes. Buildings and menu buttons come from the HomeDoors tables
 * under the names that the view later looks up to attach the presses, and they hang from the node
 * that carries the Home view. The notice, hall and chat panels go on the canvas instead, because
 * the openers look for them there by name.
 */
#include "engine/ui/Button.h"
#include "screens/economy/hall/HallSystem.h"
#include "screens/goals/QuestSystem.h"
#include "screens/home/Home.h"
#include "screens/home/HomeDoors.h"
#include "screens/online/ChatPopup.h"
#include "screens/shell/widgets/MyAssetBar.h"
#include "screens/shell/widgets/Nav.h"
#include "screens/shell/widgets/Scenery.h"

namespace kelmora {
namespace {

constexpr auto kClouds = std::to_array<Vec2>({{128, 319}, {292, 319}, {28, 449}, {385, 459}, {170, 563}});

constexpr std::string_view kNotice =
    "掌门亲启：\n\n"
    "一、跟随宗门下方的<color=#F6E3A8>任务</color>指引，可逐一熟悉宗门事务。\n"
    "二、派弟子前往<color=#F6E3A8>资源</color>之地采集，离线时亦有收益，至多累积四小时。\n"
    "三、阵容中弟子的<color=#F6E3A8>五行</color>搭配得当，全队皆得加成。\n"
    "四、<color=#F6E3A8>福利</color>、<color=#F6E3A8>坊市</color>与议事厅的委托每日更新，莫要错过。";

void AddSect(Node home) {
    AddCrane(home, {290, 173}, -0.55f);
    AddCrane(home, {322, 154}, -0.38f);
    for (const Vec2 at : kClouds) AddCloud(home, at, 0.65f);

    for (const HomeDoors::Building& building : HomeDoors::kBuildings) {
        const Node site =
            home.Picture(building.button, building.sprite).CenterAt(building.center.x, building.center.y).Clickable();
        site.As<Button>().pressedScale = 0.97f;
        const Node tag = site.NamePlate("Tag", building.name).WithRedDot({-2, 2});
        // plateY is measured like the building's centre, but the tag is placed relative to its
        // building, so the centre is taken off: the library's tag gets 295 - 249 = 46.
        tag->transform.position.y = building.plateY - building.center.y;
    }
}

void AddMenus(Node home) {
    const Node menus = home.Group("Menus").Fill();
    for (const HomeDoors::Menu& menu : HomeDoors::kMenus) {
        menus.MenuButton(menu.button, menu.icon, menu.caption).CenterAt(menu.center.x, menu.center.y).WithRedDot();
    }
    // Chat's red dot is resized to hold a number. This has to follow the loop, which creates
    // ChatBtn.
    Node(menus["ChatBtn/RedPoint"]).Sized(19, 19).Label("Count", {}, Theme::kSmall.Sized(11).Centered()).Fill(1);
}

void AddNotice(Node canvas) {
    // Starts hidden and is hidden again on closing, so the same panel serves each press of the
    // notice button.
    const Node panel =
        canvas.Group(std::string(HomeDoors::kNoticePanel)).Hidden().PopupFrame("公告", {340, 330}, OnClose::Hide);
    panel.Well("Sheet").Fill({18, 36, 18, 22}).Paragraph("Content", std::string(kNotice)).Fill(14);
}

}  // namespace

void Home::Build(Node root) {
    const Node canvas = root.SceneCanvas("Home/Backdrop");
    const Node home = canvas.Group("Home").Fill().With<Home>();
    AddSect(home);
    AddMenus(home);
    QuestSystem::AddTo(home);
    MyAssetBar::AddTo(canvas);
    Nav::AddTo(canvas);
    AddNotice(canvas);
    HallSystem::AddTo(canvas);
    ChatPopup::AddTo(canvas);
}

}  // namespace kelmora
