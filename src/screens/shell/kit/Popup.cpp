/*
 * Closes a popup by destroying or hiding it, and does neither while closeable is false, whether
 * the backdrop or the button was pressed.
 */
#include "screens/shell/kit/Popup.h"

#include "screens/shell/kit/View.h"

namespace kelmora {

void Popup::OnEnable() {
    PlayEffect("SoundEffect/Popup");
}

void Popup::Start() {
    if (closeBtn) closeBtn.OnClick([this] { Close(); });
}

void Popup::Close() const {
    if (!closeable) return;
    if (destroyFlag) {
        popup->Destroy();
    } else {
        popup.Hide();
    }
}

}  // namespace kelmora
