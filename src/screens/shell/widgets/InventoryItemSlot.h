// The square that shows one item wherever items are listed: its icon on the colour of its quality, with small labels
// in the corners. A click or a long press can open the item's tooltip. Layouts add one with Node::ItemSlot.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Pointer.h"
#include "screens/shell/kit/View.h"

namespace kelmora {

// A path that comes from a save, a mail or another player's team: empty unless we have that sprite.
std::string_view KnownSprite(std::string_view path);

class InventoryItemSlot : public View, public PressHandler {
public:
    using LabelFunc = std::function<std::string(const ItemPtr&)>;

    bool showTips = false;       // a click opens the tooltip
    bool showCount = false;      // of an item that stacks
    bool showOpt = false;        // the tooltip offers the item's actions
    bool longPressable = false;  // holding it opens the tooltip
    bool descTipFlag = false;    // a long press has just opened one, so the click that ends it must not act
    LabelFunc compareFunc;       // the text of "Compare"; also asked about an empty slot
    LabelFunc extFunc;           // replaces the item's own text of "Ext"

    const ItemPtr& GetItem() const { return item_; }
    // Draws it by the members above. Null empties the slot.
    void SetItem(ItemPtr item);
    // SetItem with the count shown and the tooltip on, as for an award or a price.
    void Present(ItemPtr item);

    void BuildDescTip() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { showId_.Stop(); }

private:
    void Awake() override;
    void Init() const;
    void DrawHero(const HeroInfo* hero) const;
    void HandleClick() const;
    Routine ShowDetail();

    ItemPtr item_;
    RoutineHandle showId_;
};

}  // namespace kelmora
