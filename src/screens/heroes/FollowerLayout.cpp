/*
 * Builds the roster scene: some scenery, a framed grid of cards, and a filter bar along the
 * frame's foot. These go into one group that carries Follower, while the asset bar and the
 * navigation are added to the canvas beside it. Follower finds the grid, the census and the tabs
 * by name.
 */
#include "screens/heroes/Follower.h"
#include "screens/shell/widgets/MyAssetBar.h"
#include "screens/shell/widgets/Nav.h"
#include "screens/shell/widgets/Scenery.h"

namespace kelmora {
namespace {

constexpr float kListTop = 196;
// Sizes the bar and the room left for it. The bar is 56 high and stands 9 above the frame's foot,
// so it ends at 65, just under the grid's bottom margin of 66.
constexpr float kBarHeight = 58;

void AddHeader(Node main) {
    AddCrane(main, {300, 96}, -0.45f);
    AddCloud(main, {40, 176}, 0.6f);
    AddCloud(main, {372, 182}, -0.55f);
}

void AddCards(Node main) {
    const Node list = main.Picture("List", "Roster/Frame").Fill({4, kListTop, 4, Theme::kNavHeight + 2});
    list.TitlePlaque("Title", "宗门弟子").Pin(Gravity::kTop, {0, -20});
    list.Label("Census", {}, Theme::kHint.Right()).Sized(70, 20).Pin(Gravity::kTopRight, {-14, 5});

    const Node grid = list.Group("Scroll View").Fill({4, 26, 4, kBarHeight + 8});
    grid.Picture("Emblem", "UI/trigram_ring").Sized(280, 280).Tinted(Theme::kGold.WithAlpha(0.07f));
    grid.Label("Empty", "尚无此类弟子", Theme::kHint.Sized(16).Centered()).Hidden();
    const Node card = grid.ScrollingGrid("Wrapper", Theme::kCardSize).HeroCard().Clickable().Hidden();
    const Node mark = card.Picture("InTeam", "Roster/InTeam").At(1, 62);
    mark.Label("Text", "上阵", Theme::kTiny.Centered()).Fill({.right = 5});
}

// The name serves three ends: the tab's name, which Follower takes as the filter value, the key of
// the selected tab, and the icon's file name.
void AddFilter(Node types, std::string_view name) {
    const Node tab = types.Group(std::string(name)).Sized(46, 46).Clickable();
    tab.Picture("Selected", "UI/nav_selected").Sized(54, 54).Hidden();
    tab.Picture("Icon", "Icons/Panel/" + std::string(name)).Sized(40, 40);
}

void AddBar(Node list) {
    const Node bar = list.Well("Bar").Sized(381, kBarHeight - 2).Pin(Gravity::kBottom, {0, -9});
    const Node types = bar.Group("Types").Fill({.left = 8}).AsRow(4, Gravity::kLeft);
    AddFilter(types, "All");
    // A new HeroType gets its tab from here without further code, but needs an icon of the same
    // name.
    for (const std::string_view type : kEnumNames<HeroType>) AddFilter(types, type);
    bar.TextButton("BattleArrayBtn", "布阵", Theme::kGoldButton)
        .Sized(104, 42)
        .Pin(Gravity::kRight, {-8, 1})
        .WithRedDot();
}

}  // namespace

void Follower::Build(Node root) {
    const Node canvas = root.SceneCanvas("Roster/Backdrop");
    const Node main = canvas.Group("Main").Fill().With<Follower>();
    AddHeader(main);
    AddCards(main);
    // Looks up the frame that AddCards made, so it has to come after that call.
    AddBar(Node(main["List"]));
    MyAssetBar::AddTo(canvas);
    Nav::AddTo(canvas);
}

}  // namespace kelmora
