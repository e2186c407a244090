#include "screens/online/GiftCodePopup.h"

#include "engine/ui/TextField.h"
#include "game/online/GiftCodes.h"

namespace kelmora {

void GiftCodePopup::Start() {
    Child("SubmitBtn").OnClick([this] { HandleSubmit(); });
    Child("CancelBtn").OnClick([this] { HandleClose(); });
}

void GiftCodePopup::HandleSubmit() {
    const std::string code = Child("Input").As<TextField>().GetText();
    if (!code.empty() && loading_) return;

    const bool sent = Report(GiftCodes::Convert(
        code, *this, [this] { HandleClose(); },
        [this](const HttpFailure& failure) {
            loading_ = false;
            if (failure.text.empty()) ShowToast(kNoAnswerText);
        }));
    // An empty code is refused before it reaches the server, and leaves a redemption under way as it was.
    if (sent) loading_ = true;
}

}  // namespace kelmora
