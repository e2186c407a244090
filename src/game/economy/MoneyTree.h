// The money tree: a shake pays fairy stones and now and then an item. It pays best for energy, a tenth of that without,
// and a trifle once the day's shakes without energy are used up. It can also shake itself, for ten minutes a day.
#pragma once

#include <functional>

#include "game/model/Player.h"
#include "game/model/RefreshData.h"

namespace kelmora::MoneyTree {

inline constexpr int kFreeShakesPerDay = 12'000;

// The shakes without energy. Whoever asks first on a day fixes that day's cap.
RefreshData TodaysFreeShakes(int cap = kFreeShakesPerDay);

// The fairy stones that the next shake would pay.
int NextYield(const Player& player);
// Returns the fairy stones paid.
int Shake(Player& player);

int AutoSecondsLeft();
void SpendAutoSecond();
// What an ad buys.
void RefillAutoSeconds();

// The tree shaking itself while the mode is on: a shake every 0.6 s and a second of today's allowance spent every
// second, until the allowance runs out. There is never more than one chain of shakes, however often Run is called,
// and none while the mode is off. It lives on the tree's view and ends with it.
class AutoShake final : public Component {
public:
    // What one shake does; the view's own shake, which also shows it.
    std::function<void()> shake;
    // Each second, with the seconds that were left at its start.
    std::function<void(int)> tick;
    // After the mode turned itself off because no seconds were left.
    std::function<void()> ended;

    bool IsOn() const { return on_; }
    // Turning it off cancels the pending shake and second at once.
    void SetOn(bool on);
    // Starts the chain while the mode is on, unless it runs already. The first shake comes 0.6 s later.
    void Run();
    bool IsRunning() const { return shaking_.IsRunning(); }

private:
    Routine Shaking();
    Routine CountingDown();

    RoutineHandle shaking_;
    RoutineHandle countingDown_;
    bool on_ = false;
};

}  // namespace kelmora::MoneyTree
