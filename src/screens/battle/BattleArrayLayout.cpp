/*
 * Builds the formation screen for both of its uses: as a scene and as the hidden popup of an
 * invasion. AddFormation makes the same tree for both, and only the flag handed to BattleArray
 * tells them apart. BattleArray finds its widgets by the names given here, and the slots by their
 * order.
 */
#include "engine/ui/Image.h"
#include "screens/battle/BattleArray.h"
#include "screens/battle/DragItem.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

constexpr std::string_view kBackdrop = "Formation/Backdrop";
constexpr Vec2 kSlotSize{92, 112};

// The front row, then the back row; the enemy would stand to the right.
constexpr std::array<Vec2, kTeamSize> kPositionList = {{{298, 174}, {298, 306}, {172, 160}, {70, 238}, {172, 316}}};

// Starts hidden, as DrawSlot shows it once a hero stands in the slot. The names inside are those
// that DrawSlot fills.
void AddMember(Node item) {
    const Node member = item.Group("Member").Fill().Hidden().Animated(Motion::Land());
    member.Figure("Hero", 88).Pin(Gravity::kBottom, {0, -8});

    const Node top = member.Picture("Top", "UI/pill").AsRow(2).Fitted(Fit::Width).Pin(Gravity::kTop, {0, -7});
    top.Picture("Element").Sized(22, 22).Label("FiveElement", {}, Theme::kSmall.Sized(11).Bold().Centered()).Fill();
    top.Label("HeroName", {}, Theme::kCaption).Fitted(Fit::Both);
    top.Picture("HeroType").Sized(22, 22);
}

void AddSlot(Node position, int index) {
    // Players see the slots numbered from 1, while the code counts from 0: index 0 is slot "1", at
    // (298, 174).
    const std::string number = std::to_string(index + 1);
    const Node slot = position.Group(number).Sized(kSlotSize).CenterAt(kPositionList[index].x, kPositionList[index].y);
    slot.Picture("Dais", "Formation/Dais").Pin(Gravity::kBottom, {0, 10});

    const Node vacant = slot.Picture("Vacant", "Formation/Beam").Pin(Gravity::kBottom, {0, -4});
    vacant.Animated(Motion::Twinkle(0.55f, 2.4f)).Label("Number", number, Theme::kCaption.Sized(22)).Fill({.top = 22});
    // Only the member belongs to the drag item, which carries the slot's index; the dais and the
    // beam are the slot's own.
    AddMember(slot.Group("Item").Fill().With<DragItem>(index));
}

// One roster entry: the name ends at 63 + 17 = 80, within the grid's cell height of 81. The mark
// of a picked hero and the cover of a dead one lie over the item slot.
void AddHeroRow(Node grid) {
    const Node row = grid.Group("HeroRow").Hidden();
    row.ItemSlot().Pin(Gravity::kTop);
    row.Label("HeroName", {}, Theme::kSmall.Centered()).At(0, 63, 66, 17);

    const Node selected = row.Picture("Selected", "UI/selection").At(-1, -3, 68, 68);
    selected.Picture("Tick", "UI/tick").Sized(26, 26).Pin(Gravity::kBottomRight, {-3, -3});
    row.Patch("DeadFlag", Theme::kDimmer).Sized(Theme::kSlotSize).Pin(Gravity::kTop).Seal("Seal", "阵亡");
}

void AddRoster(Node main) {
    const Node panel = main.Panel("Roster").At(4, 410, 397, 306);
    panel.TitlePlaque("Power", "战力 0").Pin(Gravity::kTop, {0, -19});

    const Node types = panel.Group("Types").At(18, 28, 361, 38).AsRow(14);
    // The name serves both as the button's node name, by which BattleArray attaches the filter,
    // and as the end of the icon's path.
    const auto addType = [&types](std::string_view name) {
        types.IconButton(std::string(name), "Icons/Panel/" + std::string(name), 36).WithSelection();
    };
    addType("All");
    for (const HeroType type : kEnumValues<HeroType>) addType(EnumName(type));

    const Node well = panel.Well("List").Fill({16, 74, 16, 18});
    AddHeroRow(well.ScrollingGrid("Wrapper", {66, 81}, {4, 4}));
    well.EmptyMark("没有这类弟子");
}

void AddFormation(Node main, bool isInvade) {
    main.With<SortingOrder>();
    main.TitlePlaque("Title", "布阵").Pin(Gravity::kTop, {0, 9});
    main.IconButton("Back", "UI/btn_back", 42).CenterAt(30, 30);
    main.MenuButton("DescBtn", "Formation/Elements", "灵阵").CenterAt(372, 32);
    main.Label("Hint", "点选弟子上阵，拖动调换站位", Theme::kCaption).Pin(Gravity::kTop, {0, 56});
    main.Seal("BackRow", "后排").CenterAt(70, 330);
    main.Seal("FrontRow", "前排").CenterAt(374, 290);

    const Node position = main.Group("Position").Fill();
    // Slot(index) takes the child at that place, so the slots must be added in index order and be
    // the only children of "Position".
    for (int index = 0; index < kTeamSize; ++index) AddSlot(position, index);
    AddRoster(main);
    // The flag goes to the constructor, so it is set before Reset or UpdateView can read it.
    main.With<BattleArray>(isInvade);
}

}  // namespace

void BattleArray::Build(Node scene) {
    AddFormation(scene.SceneCanvas(kBackdrop).Group("Main").Fill(), false);
}

Node BattleArray::BuildPopup(Node parent) {
    // Hidden before the BattleArray is attached, since the battle has yet to fill in its members.
    // It brings its own backdrop, which the scene gets from its canvas.
    const Node popup = parent.Group("BattleArrayPopup").Fill().Hidden().With<Image>(kBackdrop);
    AddFormation(popup, true);
    return popup;
}

}  // namespace kelmora
