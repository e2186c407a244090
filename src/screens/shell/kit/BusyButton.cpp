/*
 * Begin saves the shown label and swaps in the busy one; loading_ stays set until End's delay has
 * passed, so a press in that time cannot save the busy label as the idle one.
 */
#include "screens/shell/kit/BusyButton.h"

#include "engine/ui/Text.h"

namespace kelmora {

bool BusyButton::Begin() {
    if (std::exchange(loading_, true)) return false;
    idleLabel_ = Self().As<Text>().GetText();
    Self().SetText(busyLabel_);
    return true;
}

void BusyButton::End() {
    constexpr double kLingerSeconds = 0.3;
    After(kLingerSeconds, [this] {
        Self().SetText(idleLabel_);
        loading_ = false;
    });
}

}  // namespace kelmora
