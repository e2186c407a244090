/*
 * Builds the player detail popup: a header, a field with five places for heroes, and the duel
 * button. Each place has a dais that stays visible and a hidden member group that
 * UserDetailPopup::DrawSlot shows and fills when a hero stands there.
 */
#include "engine/ui/Appearance.h"
#include "engine/ui/Image.h"
#include "screens/online/UserDetailPopup.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

// Inside the insets given in Build, this size leaves the field 352 by 318. The lowest slot,
// centred at 254 and 112 high, ends at 310, so a smaller panel would soon cut it off at the clip
// mask.
constexpr Vec2 kPanelSize{386, 520};
constexpr Vec2 kSlotSize{92, 112};
// The front row stands on the right.
constexpr std::array<Vec2, kTeamSize> kPositionList = {{{282, 118}, {282, 236}, {140, 100}, {62, 176}, {140, 254}}};

// The index counts from 0 but the object is named from 1, as the popup looks it up: index 0
// becomes "1", centred at 282, 118 in the front row.
void AddSlot(Node position, int index) {
    const Node slot = position.Group(std::to_string(index + 1)).Sized(kSlotSize);
    slot.CenterAt(kPositionList[index].x, kPositionList[index].y);
    slot.Picture("Dais", "Formation/Dais").Pin(Gravity::kBottom, {0, 10});

    const Node member = slot.Group("Member").Fill().Hidden();
    member.Figure("Hero", 88).Pin(Gravity::kBottom, {0, -8});
    const Node top = member.Picture("Top", "UI/pill").AsRow(2).Fitted(Fit::Width).Pin(Gravity::kTop, {0, -7});
    top.Picture("Element").Sized(22, 22).Label("FiveElement", {}, Theme::kSmall.Sized(11).Bold().Centered()).Fill();
    top.Label("HeroName", {}, Theme::kCaption).Fitted(Fit::Both);
    top.Picture("HeroType").Sized(22, 22);
    // Added last and filling the member, so that a press anywhere on the hero reaches this one
    // click area.
    member.Group("Tap").Fill().Clickable();
}

}  // namespace

void UserDetailPopup::Build(Node root) {
    root.With<UserDetailPopup>();
    const Node panel = root.PopupFrame("道友详情", kPanelSize);
    panel.Portrait("AvatarRound", 72).At(24, 34, 72, 72);
    panel.Label("Name", {}, Theme::kHeading.Sized(19)).At(110, 42, 250, 28);
    panel.Label("Power", {}, Theme::kBody.In(Theme::kPaleGold)).At(110, 74, 250, 24);

    const Node field = panel.Well("Field").Fill({17, 120, 17, 82}).With<ClipMask>();
    const Node backdrop =
        field.Picture("Backdrop", "Formation/Backdrop").Fill(2).Tinted(Theme::kIvory.WithAlpha(0.55f));
    backdrop.As<Image>().fit = ImageFit::Cover;
    field.Seal("BackRow", "后排").Pin(Gravity::kTopLeft, {10, 10});
    field.Seal("FrontRow", "前排").Pin(Gravity::kTopRight, {-10, 10});
    const Node position = field.Group("Position").Fill();
    for (int index = 0; index < kTeamSize; ++index) AddSlot(position, index);

    panel.TextButton("BattleBtn", "切磋", Theme::kGoldButton).Sized(150, 46).Pin(Gravity::kBottom, {0, -22});
}

}  // namespace kelmora
