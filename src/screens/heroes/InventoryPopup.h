// The one list view over the bag. What its opener fills in decides what it is: the bag itself, with a tab for each
// class of item; a picker, whose clickAction gets the entry; or, with a submitAction, a chooser with a button.
#pragma once

#include <functional>
#include <string>

#include "screens/shell/kit/ObjectPool.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {

class InventoryPopup : public ObjectPool {
public:
    static constexpr std::string_view kTemplate = "InventoryPopup";
    static void Build(Node root);

    // --- What is listed ---

    const RecordClass* type = &Equipment::kClass;  // with the classes derived from it; null for everything
    std::function<bool(const ItemPtr&)> filter;
    std::function<bool(const ItemPtr&, const ItemPtr&)> sort;  // "comes before"; without it, the newest first
    bool showType = true;                                      // the tabs, which a chooser never has

    // --- Handed to every slot ---

    InventoryItemSlot::LabelFunc compareFunc;
    InventoryItemSlot::LabelFunc extFunc;
    bool showTips = false;
    bool showOpt = false;
    bool longPressable = false;

    // --- Choosing. The entries are the bag's own. ---

    int maxSelectNum = 1;
    ItemList selectedList;  // oldest first
    std::function<void(const ItemPtr&)> clickAction;
    std::function<void(const ItemList&)> submitAction;

    void SetTitle(std::string title) const;
    // The lines above and below the grid, "Tip" and "TipBottom". They take no room while they are empty.
    void SetTip(std::string text) const;
    void SetTipBottom(std::string text) const;

    void UpdateInventory();

private:
    void Start() override;
    void Init();
    void HandleChangeType(const RecordClass* newType);
    void HandleClick(const InventoryItemSlot& slot);
    ItemList ListedEntries() const;
    void DrawEntry(Widget row, const ItemPtr& entry);
    void DrawCount(size_t listed) const;
};

}  // namespace kelmora
