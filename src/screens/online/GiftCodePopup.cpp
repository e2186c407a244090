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

    loading_ = Report(GiftCodes::Convert(
        code, *this, [this] { HandleClose(); },
        [this](const HttpFailure& failure) {
            loading_ = false;
            if (failure.text.empty()) ShowToast(kNoAnswerText);
        }));
}

}  // namespace kelmora
