// The money tree: a shake pays fairy stones and now and then an item. It pays best for energy, a tenth of that without,
// and a trifle once the day's shakes without energy are used up. It can also shake itself, for ten minutes a day.
#pragma once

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

}  // namespace kelmora::MoneyTree
