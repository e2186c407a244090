/*
 * Builds the arena's tree of nodes and attaches the Arena view to it. The view finds its parts by
 * the names given here, so a name has to be changed in both places. Labels that depend on the
 * player or the ranking start empty and are filled in by the view. A single opponent, ranking,
 * record or milestone row is laid out here, and ShowRows produces as many as the data needs. The
 * popups start hidden and hide again on closing, so each is built once and reused.
 */
#include "screens/online/Arena.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

constexpr float kWidth = 405;
constexpr Vec2 kMilestoneSize{44, 58};
constexpr Color kLostGrey = Color::Hex(0x5A6872);

// The centre is given in the coordinates of the main node. The figure's height also sets the
// height of its group, so the first place, at 104, gets a group 144 high.
struct Place {
    Vec2 center;
    float figureHeight;
};

// The first in the middle and highest, the second to its left, the third to its right.
constexpr auto kTopPlaces = std::to_array<Place>({{{190, 138}, 104}, {{76, 160}, 88}, {{296, 160}, 88}});
// Arena::Init looks up one numbered group for each of Arena::kTopPlaces, so a table of another
// length stops the build here instead of failing at a lookup.
static_assert(kTopPlaces.size() == Arena::kTopPlaces);

// Fixed text for the player. None of its numbers are computed, so a change to the arena's rules
// has to be copied here by hand.
constexpr const char* kTip =
    "1. 每日可挑战5次，观看视频可增加2次挑战，每日至多5次\n"
    "2. 积分低于1100时，对手为各方散修；积分越高，越易遇到同区道友\n"
    "3. 战胜散修积分+10；战胜积分更低的道友+12，战胜积分更高的道友+18，被击败的一方积分-10\n"
    "4. 挑战失败积分不变；每次胜利另得灵石奖励\n"
    "5. 赛季以周为期，累计挑战次数可领取仙玉奖励";

void AddTopRank(Node main) {
    const Node places = main.Group("TopRank").At(0, 60, kWidth, 200);
    for (std::size_t index = 0; index < kTopPlaces.size(); ++index) {
        const Place& place = kTopPlaces[index];
        // Named from 1, as Arena::Init looks them up with place + 1.
        const Node top = places.Group(std::to_string(index + 1)).Sized(110, place.figureHeight + 40);
        // The parent group starts at y = 60, which is taken off again: the first place goes from
        // 138 to 78. Its x starts at 0 and needs no change.
        top.CenterAt(place.center.x, place.center.y - 60);
        top.Picture("Dais", "Formation/Dais").Pin(Gravity::kBottom, {0, -14});
        top.Seal("Place", std::to_string(index + 1)).Pin(Gravity::kBottom, {0, 4});
        // Only the wrapper is hidden for a place that nobody holds; the dais and the number are
        // outside it and stay visible.
        const Node wrapper = top.Group("HeroWrapper").Fill().Hidden();
        wrapper.Figure("Hero", place.figureHeight).Pin(Gravity::kBottom, {0, -22});
        wrapper.Label("HeroNameTop", {}, Theme::kCaption.Sized(14)).Sized(110, 20).Pin(Gravity::kTop, {0, -6});
        wrapper.Group("Tap").Fill().Clickable();
    }
}

void AddInfo(Node main) {
    const Node info = main.Panel("Info").At(10, 266, 385, 88);
    info.Label("MyIntegral", {}, Theme::kHeading).At(22, 16, 170, 26);
    info.Label("MyRank", {}, Theme::kHeading).At(22, 46, 170, 26);
    info.Label("TotalTimes", {}, Theme::kSmall).At(190, 19, 180, 20);
    info.Label("EndTime", {}, Theme::kSmall).At(190, 49, 180, 20);
}

void AddMilestones(Node main) {
    const Node strip = main.Group("Milestones").At(20, 364, 340, 70);
    // Has the same left edge and width as TimesAward below, which is what keeps the markers in
    // line with the fill. Changing one width means changing both.
    strip.Bar("TimesSlider", "UI/bar_gold").At(0, 44, 340, 10)["Text"].Hide();
    const Node row = strip.Group("TimesAward").At(0, 0, 340, kMilestoneSize.y).Group("Milestone");
    row.Sized(kMilestoneSize).Clickable();
    row.Picture("CanReceive", "UI/rays").Sized(62, 62).Tinted(Theme::kGold).Glowing().Animated(Motion::Spin(8));
    row.Picture("Close", "Adventure/Chest").Sized(36, 36).Pin(Gravity::kTop, {0, 2});
    // The same picture in the same spot as Close, but tinted. DrawMilestone shows one of the two,
    // depending on whether the award was received.
    row.Picture("Open", "Adventure/Chest")
        .Sized(36, 36)
        .Pin(Gravity::kTop, {0, 2})
        .Tinted(Theme::kMist.WithAlpha(0.6f));
    row.Label("Times", {}, Theme::kCaption.Sized(12)).Sized(44, 16).Pin(Gravity::kBottom, {0, 12});
    // Sits above its marker: 70 high and raised by 74, it leaves a gap of 4.
    const Node preview = row.Picture("Preview", "UI/tooltip").Sized(70, 70).Pin(Gravity::kTop, {0, -74}).Hidden();
    preview.ItemSlot().Sized(56, 56);
}

void AddOpponents(Node main) {
    const Node panel = main.Panel("Opponents").At(10, 440, 385, 214);
    // The padding leaves 214 - 20 = 194 of height, which fits three plates of 60 with two gaps of
    // 6, 192 in all. A fourth opponent would need a taller panel.
    const Node list = panel.Group("UserWrapper").Fill({12, 10, 12, 10}).AsColumn(6);
    const Node row = list.Plate("Opponent", 60);
    row.Portrait("AvatarRound", 48).Pin(Gravity::kLeft, {8, 0}).Clickable();
    row.Label("Name", {}, Theme::kBody).At(64, 6, 180, 22);
    row.Label("Integral", {}, Theme::kSmall.In(Theme::kPaleGold)).At(64, 32, 90, 20);
    row.Label("Power", {}, Theme::kHint).At(150, 32, 110, 20);
    row.SmallButton("Btn", "挑战", Theme::kGoldButton).Pin(Gravity::kRight, {-10, 0});
    panel.EmptyMark("暂无对手，请稍后再来").Pin(Gravity::kCenter, {0, 8});
}

void AddFooter(Node main) {
    const Node footer = main.Picture("Footer", "UI/nav_bar").At(0, 660, kWidth, 60);
    footer.Label("SpuTimes", {}, Theme::kSmall.Outlined()).At(10, 10, 140, 40);
    footer.TextButton("RefreshBtn", "换一批").Sized(96, 42).Pin(Gravity::kRight, {-152, 0});
    // The caption is left empty because UpdateView writes it, together with the tries left.
    footer.TextButton("AddTimesBtn", {}, Theme::kGoldButton).Sized(138, 42).Pin(Gravity::kRight, {-8, 0});
}

void AddCorner(Node main) {
    const Node corner = main.Group("Corner").At(350, 66, 50, 192).AsColumn(2);
    corner.MenuButton("RankBtn", "Icons/Menu/Rank", "排行").Sized(44, 60);
    corner.MenuButton("RecordBtn", "Icons/Menu/Mail", "战报").Sized(44, 60);
    corner.MenuButton("TipBtn", "UI/btn_help", "规则").Sized(44, 60);
}

void AddRankPopup(Node main) {
    const Node panel = main.Group("ArenaRankPopup").Hidden().PopupFrame("积分排行", {386, 600}, OnClose::Hide);
    panel.Label("MyRank", {}, Theme::kHeading).At(22, 34, 200, 26);
    const Node well = panel.Well("List").Fill({17, 70, 17, 22});
    // Uses the names Name, Power and AvatarRound like the opponent's row, so DrawTeam can be given
    // either.
    const Node row = well.ScrollingColumn("RankWrapper").Plate("Row", 70);
    row.Label("Rank", {}, Theme::kHeading.Sized(18).Centered()).At(6, 0, 40, 70);
    row.Portrait("AvatarRound", 52).Pin(Gravity::kLeft, {50, 0}).Clickable();
    row.Label("Name", {}, Theme::kBody).At(112, 10, 150, 24);
    row.Label("Power", {}, Theme::kHint).At(112, 38, 150, 20);
    row.Label("Integral", {}, Theme::kBody.In(Theme::kPaleGold).Right()).At(246, 0, 90, 70);
    well.EmptyMark("暂无排行").Pin(Gravity::kCenter);
}

void AddRecordPopup(Node main) {
    const Node panel = main.Group("RecordPopup").Hidden().PopupFrame("战报", {386, 560}, OnClose::Hide);
    const Node well = panel.Well("List").Fill({17, 34, 17, 22});
    const Node row = well.ScrollingColumn("RecordWrapper").Plate("Row", 66);
    // Win and Lose share one spot, and ShowRecord shows exactly one of them in each row.
    row.Seal("Win", "胜").Pin(Gravity::kLeft, {10, 0});
    const Node lose = row.Patch("Lose", kLostGrey).Sized(26, 26).Pin(Gravity::kLeft, {12, 0});
    lose.Label("Text", "负", Theme::kBody.Centered()).Fill();
    row.Paragraph("Desc", {}, Theme::kSmall).At(50, 8, 280, 36);
    row.Label("Date", {}, Theme::kHint.Sized(11)).At(50, 44, 280, 16);
    well.EmptyMark("暂无战报").Pin(Gravity::kCenter);
}

void AddTipPopup(Node main) {
    const Node panel = main.Group("TipPopup").Hidden().PopupFrame("斗神坛规则", {340, 330}, OnClose::Hide);
    // The text never changes, so the button's handler only has to show the popup.
    panel.Well("Sheet").Fill({18, 36, 18, 22}).Paragraph("Content", kTip).Fill(14);
}

}  // namespace

void Arena::Build(Node scene) {
    const Node canvas = scene.SceneCanvas("Map/Arena");
    // The view's lookups start from this node, so the parts it names, popups included, are added
    // under main and not beside it on the canvas.
    const Node main = canvas.Group("Main").Fill().With<Arena>();
    main.Patch("Shade", Theme::kInk.WithAlpha(0.25f)).Fill();
    AddTopRank(main);
    main.SceneHeader("斗神坛");
    AddCorner(main);
    AddInfo(main);
    AddMilestones(main);
    AddOpponents(main);
    AddFooter(main);
    AddRankPopup(main);
    AddRecordPopup(main);
    AddTipPopup(main);
}

}  // namespace kelmora
