// What the desktop shows in place of a store platform's own screens: a short meditation for a rewarded ad, and a note
// for the update prompt.
#pragma once

#include <functional>

#include "engine/io/DesktopPlatform.h"
#include "screens/shell/kit/View.h"

namespace kelmora {

class AdBreak : public View {
public:
    static constexpr std::string_view kTemplate = "AdBreak";
    static constexpr int kSeconds = 5;
    static void Build(Node root);

    // Called once, however it ends.
    std::function<void(bool watched)> ended;

private:
    void Start() override;
    void OnDestroy() override;
    Routine CountDown();

    bool watched_ = false;
};

class PlatformScreens final : public PlatformPresenter {
public:
    void ShowAd(std::function<void(bool watched)> ended) override;
    void ShowUpdatePrompt() override;
};

}  // namespace kelmora
