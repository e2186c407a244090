// An item's tooltip: its name, its description, how many the player owns, its action and its lock. A click that none
// of its buttons takes closes it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Pointer.h"
#include "screens/shell/kit/View.h"

namespace kelmora {

// The view of a popup that a tooltip opens to improve its item: "EnhancementPopup" and "BookUpgradePopup".
class ItemImprover {
public:
    virtual void SetSubject(std::shared_ptr<InventoryItemDetail> detail) = 0;

protected:
    ~ItemImprover() = default;
};

class DescTip : public View, public ClickHandler {
public:
    static constexpr std::string_view kTemplate = "DescTip";
    static void Build(Node root);

    ItemPtr item;
    bool showOpt = false;

    // Adds a button. Those of the opener come before the item's own.
    void BuildBtn(std::string name, std::string label, std::function<void()> action) const;

    void OnPointerClick(const PointerEvent& /*event*/) override { Dismiss(); }

private:
    void Start() override;
    void OfferAction();
    void OfferLock();
    void DrawLock() const;
    void Drink() const;
    void Improve(std::string_view popup) const;
};

}  // namespace kelmora
