// A button that waits for the server: it says so meanwhile, and takes one request at a time.
#pragma once

#include <string>

#include "screens/shell/kit/View.h"

namespace kelmora {

class BusyButton : public View {
public:
    explicit BusyButton(std::string busyLabel) : busyLabel_(std::move(busyLabel)) {}

    // False when it is busy already.
    bool Begin();
    // Goes back to its own label after a moment, so that a quick failure is still seen to have been tried.
    void End();

private:
    std::string busyLabel_;
    std::string idleLabel_;
    bool loading_ = false;
};

}  // namespace kelmora
