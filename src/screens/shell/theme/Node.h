// The pen that layouts are written with. A noun adds a themed child and returns it; an adjective changes the node and
// returns it again. A layout thus reads like an outline of its screen:
//
//     void BuildGiftPopup(Node root) {
//         root.With<GiftPopup>();
//         const Node panel = root.PopupFrame("礼包", {320, 220});
//         panel.Paragraph("Desc", "每日可领一次").At(24, 44, 272, 100);
//         panel.TextButton("ClaimBtn", "领取", Theme::kGoldButton).Pin(Gravity::kBottom, {0, -20}).WithRedDot();
//     }
//
// Places are measured from the parent's top left corner. Only buttons, panels and backdrops stop the pointer.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/ui/Animation.h"
#include "screens/shell/kit/Widget.h"
#include "screens/shell/theme/Motion.h"
#include "screens/shell/theme/Theme.h"

namespace kelmora {

struct TabLabel {
    std::string name;
    std::string label;
};

enum class OnClose { Destroy, Hide };

class Node : public Widget {
public:
    Node(Object& object) : Widget(object) {}
    explicit Node(Widget widget) : Widget(widget) {}

    // --- Placing. A new node lies at its parent's centre. ---

    Node At(float x, float y, float width, float height) const;
    // Keeps the size.
    Node At(float x, float y) const;
    Node CenterAt(float x, float y) const;
    // Puts that point of the node on the same point of the parent, then moves it by `offset`.
    Node Pin(Vec2 gravity, Vec2 offset = {}) const;
    Node Sized(float width, float height) const { return Sized({width, height}); }
    Node Sized(Vec2 size) const;
    Node Fill(float margin = 0) const { return Fill(Padding::All(margin)); }
    Node Fill(const Padding& margins) const;
    Node Scaled(float scale) const;
    Node Mirrored() const;
    Node Rotated(float degrees) const;

    // --- Adjectives ---

    template <class T, class... Args>
    Node With(Args&&... args) const {
        (*this)->AddComponent<T>(std::forward<Args>(args)...);
        return *this;
    }
    Node Hidden() const { return Node(Hide()); }
    // Colours the node's own picture.
    Node Tinted(Color color) const { return Node(SetImageColor(color)); }
    // Draws the node's own picture as light.
    Node Glowing() const;
    Node Animated(AnimationSet motion) const;
    Node Clickable() const;
    // The hidden child "RedPoint", centred `offset` away from the top right corner.
    Node WithRedDot(Vec2 offset = {-5, 5}) const;
    // The hidden child "Selected": bright corners around the node.
    Node WithSelection() const;
    // The same with a tick in it, for a list from which several are picked.
    Node WithTick() const;

    // --- Arranging the node's children ---

    Node AsRow(float spacing = Theme::kGap, Vec2 alignment = Gravity::kCenter) const;
    // Children become as wide as the column.
    Node AsColumn(float spacing = Theme::kGap, const Padding& padding = {}) const;
    Node AsGrid(Vec2 cellSize, Vec2 spacing = {Theme::kGap, Theme::kGap}, Vec2 alignment = Gravity::kTop) const;
    // Takes its size from its children, or from its text.
    Node Fitted(Fit fit = Fit::Height) const;

    // --- Plain things ---

    Node Group(std::string name) const;
    // At the sprite's own size; it keeps its proportions unless it is made to stretch. Without a sprite it is blank.
    Node Picture(std::string name, std::string_view sprite = {}) const;
    Node Patch(std::string name, Color color) const;
    // One line, which shrinks rather than overflow its box. Until it is sized, the box fits the text it was made with.
    Node Label(std::string name, std::string text = {}, const Theme::Font& font = Theme::kBody) const;
    // Wrapping lines, from the top.
    Node Paragraph(std::string name, std::string text = {}, const Theme::Font& font = Theme::kBody) const;

    // --- Frames ---

    // A scene's "Canvas", over its backdrop.
    Node SceneCanvas(std::string_view backdrop) const;
    // A scene's title plaque, whose text is "Title", and its "BackBtn".
    Node SceneHeader(std::string title) const;
    // Makes this node cover the screen, dims what lies behind with a "Modal" that closes it, and returns the "Modal".
    Node Backdrop(OnClose onClose = OnClose::Destroy) const;
    // A Backdrop, and on it the returned "Panel" with its "Title" and its "CloseBtn".
    Node PopupFrame(std::string title, Vec2 size, OnClose onClose = OnClose::Destroy) const;
    Node Panel(std::string name) const;
    // Grows with its child "Text".
    Node TitlePlaque(std::string name, std::string title) const;
    Node Well(std::string name) const;
    // The plate of one row of a list.
    Node Plate(std::string name, float height = Theme::kRowHeight) const;
    // A gold heading behind a red mark.
    Node Heading(std::string name, std::string text) const;
    Node Divider() const;
    // A few characters on cinnabar.
    Node Seal(std::string name, std::string text) const;
    // A building's name on its small dark board.
    Node NamePlate(std::string name, std::string text) const;
    // The hidden "Empty" of a list with nothing in it.
    Node EmptyMark(std::string text) const;

    // --- Controls. A label is the child "Text". ---

    Node TextButton(std::string name, std::string label, const Theme::ButtonLook& look = Theme::kJadeButton) const;
    Node SmallButton(std::string name, std::string label, const Theme::ButtonLook& look = Theme::kJadeButton) const;
    Node IconButton(std::string name, std::string_view sprite, float size = 36) const;
    // A round icon with a caption under it.
    Node MenuButton(std::string name, std::string_view icon, std::string caption) const;
    // Its mark is the child "Val".
    Node CheckBox(std::string name) const;
    // Tabs that share the row's width. The view opens one with SelectAlone.
    Node Tabs(std::string name, std::initializer_list<TabLabel> tabs) const;
    Node Tab(std::string name, std::string label) const;
    // A progress bar, with a "Text" over it.
    Node Bar(std::string name, std::string_view fill = "UI/bar_jade") const;
    // A Slider that the player moves.
    Node Scrubber(std::string name) const;
    Node Input(std::string name, std::string_view placeholder, size_t characterLimit) const;
    // An "Icon" with its amount "Val" to the right, centred in the node.
    Node Amount(std::string name, std::string_view icon, const Theme::Font& font = Theme::kBody) const;

    // --- Lists. Each makes this node scroll and returns the new container, whose first child is the row template. ---

    Node ScrollingColumn(std::string name, float spacing = Theme::kGap, float padding = Theme::kGap) const;
    Node ScrollingGrid(std::string name, Vec2 cellSize, Vec2 spacing = {Theme::kGap, Theme::kGap}) const;
    Node ScrollingRow(std::string name, float spacing = Theme::kGap) const;

    // --- The game's own things ---

    // An InventoryItemSlot.
    Node ItemSlot(std::string name = "InventoryItem") const;
    // A HeroItem.
    Node HeroCard(std::string name = "HeroItem") const;
    // An AvatarController's whole figure, `height` tall.
    Node Figure(std::string name, float height) const;
    // An AvatarController's head in a gold ring.
    Node Portrait(std::string name, float size) const;
};

}  // namespace kelmora
