// The settings: the leader at a glance, the two volumes, the VIP push of the save, and the way to the gift codes. The
// asset bar's portrait opens it.
#pragma once

#include <string_view>

#include "game/foundation/Setting.h"
#include "screens/shell/kit/View.h"

namespace kelmora {

class SettingPopup : public View {
public:
    static constexpr std::string_view kTemplate = "SettingPopup";
    static void Build(Node root);

    // "50%": the volume in hundredths, cut down.
    static std::string VolumeText(float volume);

private:
    void Start() override;
    void UpdateView();
    void InitVolume(std::string_view name);
    void SyncData();
    void ChangeAccount() const;

    Setting setting_;       // both sliders change this one record
    bool loading_ = false;  // a push is under way
};

}  // namespace kelmora
