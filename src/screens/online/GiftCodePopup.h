// The box in which the player types a gift code and redeems it. The settings view opens it.
#pragma once

#include "screens/shell/kit/View.h"

namespace kelmora {

class GiftCodePopup : public View {
public:
    static constexpr std::string_view kTemplate = "GiftCodePopup";
    static void Build(Node root);

private:
    void Start() override;
    void HandleSubmit();
    void HandleClose() const { Dismiss(); }

    bool loading_ = false;  // a code is on its way to the server
};

}  // namespace kelmora
