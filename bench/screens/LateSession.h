// The real screens over a late-game save on disk, standing on the home view. Its frames are laid out and painted up to
// the point where the graphics card takes over.
#pragma once

#include <optional>

#include "engine/core/Engine.h"
#include "engine/ui/Renderer.h"
#include "support/engine/IdleDevice.h"
#include "support/engine/TemporaryFolder.h"

namespace kelmora {

class LateSession {
public:
    LateSession();

    void RunFrames(int count = 1);
    // One frame drawn into `renderer` rather than painted.
    void RunFrame(Renderer& renderer);
    // Loads the scene and runs the frames in which its views start and are first drawn.
    void Enter(std::string_view scene);

private:
    TemporaryFolder folder_;
    ManualClock clock_{1'767'268'800};
    Engine engine_{clock_, 1};
    IdleDevice device_;
    std::optional<Painter> painter_;
};

}  // namespace kelmora
