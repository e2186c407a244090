/*
 * Builds the settings popup: the leader's header, two volume rows and a row of three buttons. The
 * names given here are the ones SettingPopup::Start and its helpers look up, so both sides must
 * change together.
 */
#include "screens/online/SettingPopup.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

constexpr Vec2 kButtonSize{96, 42};

void AddHeader(Node panel) {
    const Node header = panel.Well("Header").At(20, 40, 310, 92);
    header.Portrait("AvatarRound", 68).CenterAt(52, 46);
    header.Label("Name", {}, Theme::kHeading).At(100, 16, 196, 28);
    header.Picture("Flame", "Icons/Stat/Power").At(98, 52, 22, 22);
    header.Label("Power", {}, Theme::kHeading.Sized(16)).At(122, 51, 170, 24);
}

// The name is the key by which InitVolume finds the group and picks the settings field; the label
// is merely what the player reads.
void AddVolume(Node panel, std::string name, std::string label, float y) {
    const Node group = panel.Group(std::move(name)).At(24, y, 302, 44);
    group.Label("Label", std::move(label), Theme::kHeading).At(0, 8, 48, 28);
    group.Scrubber("Slider").At(52, 4, 192, 36);
    group.Label("Val", {}, Theme::kBody.Right()).At(248, 8, 54, 28);
}

}  // namespace

void SettingPopup::Build(Node root) {
    root.With<SettingPopup>();
    const Node panel = root.PopupFrame("设置", {350, 380});
    AddHeader(panel);
    panel.Heading("Sound", "声音").At(24, 146, 200, 24);
    AddVolume(panel, "Music", "音乐", 176);
    AddVolume(panel, "SoundEffect", "音效", 222);
    panel.Divider().At(20, 282, 310, 8);

    // Three buttons of 96 with two gaps of 8 take 304 of the 320 available.
    const Node buttons = panel.Group("Buttons").At(15, 306, 320, 48).AsRow(8);
    buttons.TextButton("SyncBtn", "同步存档").Sized(kButtonSize);
    buttons.TextButton("GiftCodeBtn", "礼包码", Theme::kGoldButton).Sized(kButtonSize);
    buttons.TextButton("ChangeAccountBtn", "切换账号").Sized(kButtonSize);
}

}  // namespace kelmora
