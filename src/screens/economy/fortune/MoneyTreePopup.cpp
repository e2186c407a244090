#include "screens/economy/fortune/MoneyTreePopup.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/ui/Animator.h"
#include "game/online/AdSystem.h"
#include "screens/shell/GameManager.h"

namespace kelmora {
namespace {

// Shakes are at least this far apart, which the automatic pace always is.
constexpr double kShakeSeconds = 0.5;
constexpr float kTextRise = 100;

// Five coins fall, a tenth of a second apart, somewhere under the leaves.
constexpr int kCoins = 5;
constexpr double kCoinSpacing = 0.1;
constexpr double kCoinSeconds = 0.5;
constexpr int kCoinReachX = 120;
constexpr int kCoinReachY = 50;

}  // namespace

void MoneyTreePopup::Start() {
    auto_ = Handle<MoneyTree::AutoShake>(GetObject().Require<MoneyTree::AutoShake>());
    auto_->shake = [this] { Exec(false); };
    auto_->tick = [this](int seconds) { SetTime(seconds); };
    auto_->ended = [this] { StopAuto(false); };

    SetTime(MoneyTree::AutoSecondsLeft());
    Exec(true);
    Child("MoneyBtn").OnClick([this] {
        StopAuto(false);
        Exec(false);
    });
    Child("AutoBtn").OnClick([this] { HandleAuto(); });
}

void MoneyTreePopup::Exec(bool initFlag) {
    if (loading) return;
    Player& player = Player::Current();
    const int yield = initFlag ? MoneyTree::NextYield(player) : MoneyTree::Shake(player);
    Child("Income").SetText(fmt::format("单次收益：<color=green>+{}灵石</color>", yield));
    if (initFlag) return;

    loading = true;
    After(kShakeSeconds, [this] { loading = false; });
    GameManager::gm->ShowText(fmt::format("灵石+{}", yield), kTextRise);
    Child("Tree").As<Animator>().Play("Shake");
    PlayEffect("SoundEffect/Coins");
    StartRoutine(ShowCopper());
}

void MoneyTreePopup::StopAuto(bool flag) {
    auto_->SetOn(flag);
    Child("AutoBtn")["Checked"].Show(flag);
}

// With no seconds left today the mode is on but idle until an ad renews them. Whatever the ad pays is kept, also
// when the popup has closed; the shaking resumes only if the mode is still on, and never twice.
void MoneyTreePopup::HandleAuto() {
    StopAuto(!auto_->IsOn());
    if (!auto_->IsOn()) return;
    if (MoneyTree::AutoSecondsLeft() > 0) return auto_->Run();

    Player::Current().System<AdSystem>().Exec(MoneyTree::RefillAutoSeconds, *this, [this] {
        SetTime(MoneyTree::AutoSecondsLeft());
        auto_->Run();
    });
}

void MoneyTreePopup::SetTime(int seconds) const {
    Child("Time").SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

Routine MoneyTreePopup::ShowCopper() {
    const Widget wrapper = Child("CopperWrapper");
    const Vec2 size = Child("CopperWrapper/Coin")->Size();
    const Vec2 middle = wrapper->Size() / 2;
    for (int i = 0; i < kCoins; ++i) {
        co_await Seconds(kCoinSpacing);
        const Widget coin = GetObj(wrapper);
        const Vec2 offset{static_cast<float>(GameRandom().Range(-kCoinReachX, kCoinReachX)),
                          static_cast<float>(GameRandom().Range(-kCoinReachY, kCoinReachY))};
        coin->transform.Place(Rect::Around(middle + offset, size));
        coin["Copper"].As<Animator>().Play("Jolt");
        After(kCoinSeconds, [this, coin, wrapper] {
            if (coin) RemoveObj(coin, wrapper);
        });
    }
}

}  // namespace kelmora
