// The game's own things: item slots, hero cards and figures.
#include "screens/shell/avatar/Figure.h"
#include "screens/shell/theme/Node.h"
#include "screens/shell/widgets/HeroItem.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {
namespace {

Node AddFigure(Node parent, std::string name, FigureKind kind) {
    // The kind is captured by value, so the builder does not depend on this call's parameters.
    return parent->AddChild(std::move(name), [kind](Object& figure) { BuildFigure(figure, kind); });
}

// A label along the top or bottom edge of a slot, however large the slot is made.
void AddCornerLabel(Node slot, std::string name, Vec2 corner, Theme::Font font = Theme::kTiny) {
    // Each label's box covers almost the whole slot, and only the alignment moves its text to a
    // corner. The boxes overlap, but short texts do not.
    slot.Label(std::move(name), {}, font.Aligned(corner)).Fill({4, 2, 4, 2});
}

}  // namespace

Node Node::ItemSlot(std::string name) const {
    const Node slot = Picture(std::move(name), "UI/bg_bag_icon_0").Sized(Theme::kSlotSize).Clickable();
    slot.Picture("Icon").Fill(5);
    // In a 62 by 62 slot this leaves a 24 by 24 square whose centre is 6 below the slot's.
    slot.Picture("DetailIcon").Fill({19, 25, 19, 13});
    slot.Group("Mask").Fill(3).Hidden();
    AddCornerLabel(slot, "Info", Gravity::kTopLeft);
    AddCornerLabel(slot, "Ext", Gravity::kTopRight);
    AddCornerLabel(slot, "Level", Gravity::kBottomLeft);
    AddCornerLabel(slot, "Count", Gravity::kBottomRight, Theme::kTiny.Sized(13));
    AddCornerLabel(slot, "Compare", Gravity::kRight, Theme::kTiny.Sized(12));
    // Added once all the children above are in place.
    return slot.With<InventoryItemSlot>();
}

Node Node::HeroCard(std::string name) const {
    const Node card = Picture(std::move(name), "UI/bg_handbook_card_0").Sized(Theme::kCardSize);
    // The figure is added before the frame and the labels, so they are drawn over it. It leaves 2
    // free at either side of the 88 wide card.
    AddFigure(card, "Hero", FigureKind::Bust).At(2, 2, 84, 80);
    card.Picture("Frame", "UI/card_frame_0").Fill();
    // Plain, because a player may have chosen the name and tags in it must have no effect.
    card.Label("Name", {}, Theme::kCaption.Sized(14).Plain()).At(4, 83, 80, 18);
    card.Label("Level", {}, Theme::kSmall.Sized(12).Centered()).At(4, 100, 80, 16);
    card.Picture("Element").At(3, 3, 22, 22).Label("FiveElement", {}, Theme::kSmall.Sized(12).Bold().Centered()).Fill();
    card.Picture("HeroType").At(63, 59, 23, 23);
    // The order of the chain matters: At and Hidden act on the seal, while everything after Label
    // acts on the text. Showing "Leader" thus brings up the seal with its text.
    card.Picture("Leader", "UI/seal")
        .At(67, 4, 17, 29)
        .Hidden()
        .Label("Text", "掌\n门", Theme::kSmall.Sized(10).Centered())
        .Fill(1);
    return card.With<HeroItem>();
}

Node Node::Figure(std::string name, float height) const {
    // The box is three quarters as wide as it is tall: a height of 200 gives a width of 150.
    return AddFigure(*this, std::move(name), FigureKind::Full).Sized(height * 0.75f, height);
}

Node Node::Portrait(std::string name, float size) const {
    const Node portrait = Picture(std::move(name), "UI/portrait_back").Sized(size, size);
    AddFigure(portrait, "Hero", FigureKind::Head).Fill(2);
    // The ring reaches 1 beyond the portrait on every side and covers the figure's edge. At size
    // 60 the figure is 56 wide and the ring 62.
    portrait.Picture("Ring", "UI/portrait_ring").Fill(-1);
    return portrait;
}

}  // namespace kelmora
