/*
 * Shows the leader, three balances and the formation's power in a bar that AddTo builds with empty
 * labels. Start wires the buttons, subscribes to the player's asset event and calls UpdateView
 * once itself, so the labels fill without waiting for an event. Each update reads the current
 * player afresh and ends in DrawPower, which compares the power with the one shown last.
 */
#include "screens/shell/widgets/MyAssetBar.h"

#include <fmt/format.h>

#include "game/economy/EnergyElixirs.h"
#include "game/foundation/UtilText.h"
#include "screens/shell/GameManager.h"
#include "screens/shell/avatar/AvatarController.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

constexpr float kPowerTextRise = 200;

// The name picks both the child and its icon: "Jade" gives the path "Jade/Val" that UpdateView
// writes to and the sprite "Icons/Common/Jade".
Node AddBalance(Node bar, const std::string& name, float x, float width) {
    const Node balance = bar.Picture(name, "UI/pill").At(x, 14, width, 22);
    balance.Picture("Icon", "Icons/Common/" + name).At(-5, -3, 28, 28);
    balance.Label("Val", {}, Theme::kSmall.Centered()).Fill({.left = 22, .right = 6});
    return balance;
}

void AddTopUp(Node balance) {
    // Widens the right margin from 6 to 19, which makes room for the plus.
    Node(balance["Val"]).Fill({.left = 22, .right = 19});
    balance.Picture("Plus", "UI/plus_small").Pin(Gravity::kRight, {-3, 0});
    balance.Clickable().WithRedDot({-3, 0});
}

std::string Amount(std::int64_t amount) {
    return Util::FormatNum(static_cast<float>(amount));
}

}  // namespace

Node MyAssetBar::AddTo(Node canvas) {
    const Node bar = canvas.Picture("MyAsset", "UI/top_bar").At(0, 0).With<MyAssetBar>();
    bar.Portrait("AvatarBtn", 54).CenterAt(34, 34).Clickable();
    bar.Label("Username", {}, Theme::kBody.Plain()).At(68, 13, 68, 24);
    bar.Picture("Flame", "Icons/Stat/Power").At(65, 40, 22, 22);
    bar.Label("Power", {}, Theme::kHeading.Sized(16)).At(88, 40, 130, 24);
    AddBalance(bar, "Jade", 144, 72);
    AddTopUp(AddBalance(bar, "FairyStone", 226, 92));
    AddTopUp(AddBalance(bar, "Energy", 328, 71));
    return bar;
}

void MyAssetBar::Start() {
    LinkToPopup(Child("AvatarBtn"), "SettingPopup");
    LinkToPopup(Child("FairyStone"), "MoneyTreePopup");
    Child("Energy").OnClick([] {
        if (Report(EnergyElixirs::DrinkAny(Player::Current()))) GameManager::gm->RedrawBadge(RedPointType::Energy);
    });
    Player::Current().myAssetEvent.Subscribe(*this, [this] {
        if (IsEnabled()) UpdateView();
    });
    UpdateView();
}

void MyAssetBar::UpdateView() {
    const Player& player = Player::Current();
    const auto leader = player.myHero.Leader();
    const int energy = player.myAsset.GetEnergy();

    Child("Username").SetText(leader ? leader->name : "");
    // With no leader a default avatar is set, so that the last leader's does not stay.
    Self().As<AvatarController>().SetAvatar(leader ? leader->avatar : Avatar());
    Child("Jade/Val").SetText(Amount(player.myAsset.GetJade()));
    Child("FairyStone/Val").SetText(Amount(player.myAsset.GetFairyStone()));
    Child("Energy/Val")
        .SetText(Util::Colored(std::to_string(energy), energy >= MyAsset::kFullEnergy ? "green" : "white"));
    DrawPower(player.myHero.GetBattleArrayPower());
}

void MyAssetBar::DrawPower(std::int64_t power) {
    // On the first draw power_ is empty, so nothing is announced. Later a rise from 1000 to 1200
    // floats a green "+" with the amount for 200, a fall back floats a red "-" with the same
    // amount, and an equal power floats nothing.
    if (power_ && power != *power_) {
        const bool rose = power > *power_;
        GameManager::gm->ShowText(fmt::format("<color={}><size=20>战力 {}{}</size></color>", rose ? "green" : "red",
                                              rose ? '+' : '-', Amount(std::abs(power - *power_))),
                                  kPowerTextRise);
    }
    power_ = power;
    Child("Power").SetText("战力 " + Amount(power));
}

}  // namespace kelmora
