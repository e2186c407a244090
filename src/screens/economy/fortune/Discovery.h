// Searching the wilds: a tap on open ground spends one energy and turns up experience for the leader, fairy stones
// and now and then a find. A drag is not a tap.
#pragma once

#include "engine/ui/Pointer.h"
#include "screens/shell/kit/View.h"

namespace kelmora {

class Discovery final : public View, public ClickHandler {
public:
    // Lays the tappable ground over `area`, behind whatever is added after it.
    static void AddTo(Node area);

    void OnPointerClick(const PointerEvent& event) override;

private:
    Routine HideText(Widget text);
};

}  // namespace kelmora
