// The clock of one wave. It holds the steps of the running turn that are yet to come, and the wait before the next
// turn. A turn is due once that wait is over and no step is left, so turns never overlap, and none can be forgotten.
#pragma once

#include <functional>
#include <map>

namespace kelmora {

class Timeline {
public:
    using Step = std::function<void()>;

    double Now() const { return now_; }

    // Steps of the same moment run in the order in which they were added.
    void At(double time, Step step);
    void After(double seconds, Step step) { At(now_ + seconds, std::move(step)); }
    // Replaces the wait before the next turn.
    void ExecAction(double seconds) { nextTurn_ = now_ + seconds; }

    // Runs the steps up to `time`. Stops early, and answers true, at a moment when a turn is due.
    bool RunUntil(double time);

private:
    std::multimap<double, Step> steps_;
    double now_ = 0;
    double nextTurn_ = 0;
};

}  // namespace kelmora
