/*
 * Runs queued steps in order of time, setting the clock to each step's own moment so that delays
 * added by the step count from there.
 */
#include "game/battle/fight/Timeline.h"

#include <algorithm>

namespace kelmora {

void Timeline::At(double time, Step step) {
    steps_.emplace(std::max(now_, time), std::move(step));
}

bool Timeline::RunUntil(double time) {
    while (!steps_.empty() && steps_.begin()->first <= time) {
        // Taken out of the queue before it runs, since the step may add others.
        const auto step = steps_.extract(steps_.begin());
        now_ = step.key();
        step.mapped()();
    }
    const bool turnIsDue = steps_.empty() && nextTurn_ <= time;
    now_ = turnIsDue ? std::max(now_, nextTurn_) : time;
    return turnIsDue;
}

}  // namespace kelmora
