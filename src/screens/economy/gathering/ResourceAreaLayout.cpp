/*
 * Places the valley's scenery and its five sites, then the asset and navigation bars on the canvas
 * around them. The ResourceArea component sits on the inner group, and the sites are added beneath
 * it because it looks them up as its children.
 */
#include "engine/ui/Button.h"
#include "screens/economy/fortune/Discovery.h"
#include "screens/economy/gathering/GatheringWorker.h"
#include "screens/economy/gathering/LiveSkillLevel.h"
#include "screens/economy/gathering/ResourceArea.h"
#include "screens/shell/widgets/MyAssetBar.h"
#include "screens/shell/widgets/Nav.h"
#include "screens/shell/widgets/Scenery.h"

namespace kelmora {
namespace {

// One gathering site; center is a position in the area, and the order of the table below is the
// order in which the sites are added.
struct Site {
    LiveSkillType type;
    Vec2 center;
    Vec2 workerFeet;  // within the site's picture
};

// From the back to the front.
constexpr auto kSites = std::to_array<Site>({
    {LiveSkillType::Mining, {100, 196}, {142, 126}},
    {LiveSkillType::Woodcutting, {308, 290}, {134, 128}},
    {LiveSkillType::Hunting, {98, 384}, {140, 130}},
    {LiveSkillType::Herbalism, {309, 490}, {152, 128}},
    {LiveSkillType::Fishing, {108, 560}, {146, 124}},
});

void AddSite(Node area, const Site& place) {
    const std::string_view skill = EnumName(place.type);
    // InitLiveSkill builds the same name from EnumName and "Btn", so the two must change together.
    // The picture's path uses the bare enum name.
    const Node site = area.Picture(fmt::format("{}Btn", skill), fmt::format("ResourceArea/{}", skill));
    // The site shrinks by 3% while it is pressed.
    site.CenterAt(place.center.x, place.center.y).Clickable().As<Button>().pressedScale = 0.97f;
    GatheringWorker::AddTo(site, place.workerFeet, 72);

    const Node tag = site.Picture("Tag", "UI/name_plate").At(58, 136, 82, 28).WithRedDot({-2, 2});
    tag.Picture("Icon", LiveSkillLevel::IconOf(place.type)).At(6, 2, 24, 24);
    tag.Label("Text", std::string(EnumUtil::GetName(place.type)), Theme::kBody.Sized(16).Centered())
        .Fill({28, 0, 8, 1});
    // Hidden until InitLiveSkill finds a hero at work here.
    site.ItemSlot().Scaled(0.62f).CenterAt(36, 150).Hidden();
}

}  // namespace

void ResourceArea::Build(Node root) {
    const Node canvas = root.SceneCanvas("ResourceArea/Backdrop");
    const Node area = canvas.Group("ResourceArea").Fill().With<ResourceArea>();
    Discovery::AddTo(area);
    AddCloud(area, {168, 112}, 0.6f);
    AddCloud(area, {368, 186}, -0.55f);
    AddCrane(area, {288, 150}, -0.45f);
    AddCrane(area, {318, 166}, -0.32f);
    for (const Site& site : kSites) AddSite(area, site);
    MyAssetBar::AddTo(canvas);
    Nav::AddTo(canvas);
}

}  // namespace kelmora
