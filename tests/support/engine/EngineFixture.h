// A running engine on a clock that moves only with the test. A fault that the test did not take fails it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace kelmora {

class EngineFixture : public testing::Test {
protected:
    static constexpr double kFrameSeconds = 1.0 / 60;
    static constexpr int64_t kStartTime = 1'767'268'800;  // 2026-01-01 12:00 UTC

    // Destroys every object while the members of derived fixtures, which they may refer to, are still there.
    void TearDown() override;

    // Runs frames; engine time and the device clock move together.
    void Step(int frames = 1);
    // Long waits can take coarser frames.
    void Wait(double seconds, double frameSeconds = kFrameSeconds);

    template <class T, class... Args>
    T& Spawn(Args&&... args) {
        return engine.Root().AddChild("Spawned").AddComponent<T>(std::forward<Args>(args)...);
    }

    ManualClock clock{kStartTime};
    Engine engine{clock, 1};
};

}  // namespace kelmora
