/*
 * Prices a shake, pays it out and runs the self-shaking mode. NextTerms picks one of three fixed
 * terms from the player's energy and the day's count; NextYield previews them and Shake carries
 * them out, so both follow one rule. AutoShake runs two routines side by side: one calls the
 * view's shake, the other spends the stored seconds and turns both off when none are left.
 */
#include "game/economy/MoneyTree.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/foundation/UtilRandom.h"
#include "game/model/Goods.h"

namespace kelmora::MoneyTree {
namespace {

enum class Cost { Energy, FreeShake, Nothing };

struct Terms {
    Cost cost;
    int yield;
    float itemChance;
};

constexpr Terms kWithEnergy{Cost::Energy, 500, 0.1f};
constexpr Terms kWithoutEnergy{Cost::FreeShake, 50, 0.01f};
constexpr Terms kPastTheCap{Cost::Nothing, 5, 0};

constexpr int kAutoSeconds = 600;
constexpr double kAutoShakeSeconds = 0.6;
constexpr float kAwardSeconds = 2;

// The cap is tested before the energy, so once the free shakes are used up a shake pays 5 and
// leaves any energy untouched.
const Terms& NextTerms(const Player& player) {
    if (TodaysFreeShakes().IsUsedUp()) return kPastTheCap;
    return player.myAsset.GetEnergy() > 0 ? kWithEnergy : kWithoutEnergy;
}

ItemPtr RandomGoods() {
    const ItemList goods = {BuildItem(RecruitTicket()), BuildItem(LibraryTicket()),
                            BuildItem(Jade(), 20),      BuildItem(EnhancementStone(), 5),
                            BuildItem(StarStone(), 5),  BuildItem(BookFragment(), 5),
                            BuildItem(Spirit())};
    return GameRandom().Pick(goods);
}

// Its maximum is the seconds that are left.
RefreshData TodaysAutoTime() {
    return RefreshData::Get("moneyTreeTime", kAutoSeconds);
}

void SetAutoSeconds(int seconds) {
    RefreshData today = TodaysAutoTime();
    today.maxTimes = seconds;
    today.Store();
}

}  // namespace

RefreshData TodaysFreeShakes(int cap) {
    return RefreshData::Get("moneyTreeData", cap);
}

int NextYield(const Player& player) {
    return NextTerms(player).yield;
}

int Shake(Player& player) {
    // Chosen once, before the energy is taken: the last point still pays 500, while asking again
    // after the deduction would find 50.
    const Terms& terms = NextTerms(player);
    if (terms.cost == Cost::Energy) player.myAsset.Add(Currency::Energy, -1);
    if (terms.cost == Cost::FreeShake) TodaysFreeShakes().CountOne();

    if (terms.itemChance > 0 && Util::IsHit(terms.itemChance))
        player.Grant({RandomGoods()}, kAwardTitle, kAwardSeconds);
    player.gameProgress.Add(&GameProgress::moneyTreeTimes);
    player.myAsset.Add(Currency::FairyStone, terms.yield);
    player.notices.RedrawBadge(RedPointType::FairyStone);
    return terms.yield;
}

int AutoSecondsLeft() {
    return std::max(TodaysAutoTime().maxTimes, 0);
}

void SpendAutoSecond() {
    SetAutoSeconds(std::max(AutoSecondsLeft() - 1, 0));
}

void RefillAutoSeconds() {
    SetAutoSeconds(kAutoSeconds);
}

void AutoShake::SetOn(bool on) {
    on_ = on;
    shaking_.Stop();
    countingDown_.Stop();
}

void AutoShake::Run() {
    if (!on_ || IsRunning()) return;
    shaking_ = StartRoutine(Shaking());
    countingDown_ = StartRoutine(CountingDown());
}

Routine AutoShake::Shaking() {
    while (true) {
        co_await Seconds(kAutoShakeSeconds);
        if (shake) shake();
    }
}

// The tick comes before the spending, so the callback also sees zero. With 1 left, tick gets 1 and
// 0 is stored; a second later tick gets 0 and the loop ends.
Routine AutoShake::CountingDown() {
    while (true) {
        co_await Seconds(1);
        const int left = AutoSecondsLeft();
        if (tick) tick(left);
        if (left <= 0) break;
        SpendAutoSecond();
    }
    SetOn(false);
    if (ended) ended();
}

}  // namespace kelmora::MoneyTree
