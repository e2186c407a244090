/*
 * Moves the clock and engine forward together, and at the end of a test checks for leftover
 * faults.
 */
#include "support/engine/EngineFixture.h"

#include <cmath>

namespace kelmora {

void EngineFixture::TearDown() {
    // Destroyed first, so that faults raised while destroying are caught below.
    for (Object& object : engine.Root().Children()) object.Destroy();
    EXPECT_THAT(engine.TakeFaults(), testing::IsEmpty());
}

void EngineFixture::Step(int frames) {
    Wait(frames * kFrameSeconds);
}

void EngineFixture::Wait(double seconds, double frameSeconds) {
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) {
        clock.Advance(frameSeconds);
        engine.Tick(frameSeconds);
    }
}

}  // namespace kelmora
