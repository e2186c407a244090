/*
 * Runs a real window on a virtual display and operates it from outside with the `xdotool` program.
 * A subscriber to the engine's frameEnded event sends one command at a time while the window's
 * loop runs, leaving some frames in between for the input to arrive. The click on the button
 * raises SIGINT, which should end the loop, and the test then looks at what the field and the
 * button received.
 */
#include <csignal>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/desktop/Graphics.h"
#include "engine/desktop/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "support/engine/EngineFixture.h"
#include "support/engine/VirtualDisplay.h"

namespace kelmora {
namespace {

// The parameter names SDL's render driver. Its software one is of no use to us, so that stands for having no card.
class WindowTest : public EngineFixture, public testing::WithParamInterface<const char*> {
protected:
    template <class T>
    T& Place(const Rect& box) {
        Object& object = engine.Root().AddChild("Widget");
        object.transform.Place(box);
        object.AddComponent<Image>();
        return object.AddComponent<T>();
    }

    // Waits for the command to finish and fails the test on a nonzero exit, showing the line that
    // was run.
    static void Xdotool(std::string_view commands) {
        const std::string line = fmt::format("xdotool {}", commands);
        EXPECT_EQ(std::system(line.c_str()), 0) << line;
    }

    VirtualDisplay display;
};

TEST_P(WindowTest, TakesRealClicksAndKeysAfterAResizeAndEndsOnASignal) {
    // SDL reads this when a renderer is created, so it has to be set before the window exists.
    setenv("SDL_RENDER_DRIVER", GetParam(), 1);
    // With SIGINT ignored at first, the click can end the run only if handling for the signal is
    // put in place after this point.
    std::signal(SIGINT, SIG_IGN);
    Window window("WindowTest");
    InstallGraphics(engine);

    // The field's centre (100, 20) appears at window position (451, 10), and the button's centre
    // (330, 630) at (566, 315). The mouse commands below aim at these points, so they must change
    // together with the boxes.
    auto& field = Place<TextField>({0, 0, 200, 40});
    auto& button = Place<Button>({300, 600, 60, 60});
    int clicks = 0;
    button.OnClick([&] {
        ++clicks;
        std::raise(SIGINT);
    });

    // In a window of 1005 × 360 the canvas is at half size and starts 401 pixels from the left.
    const std::string_view steps[] = {
        "search --sync --onlyvisible --name WindowTest windowmove %1 0 0 windowsize --sync %1 1005 360 windowfocus %1",
        "mousemove 451 10 click 1",
        "key d a x BackSpace o",
        "mousemove 566 315 click 1",
    };
    constexpr std::uint64_t kFramesPerStep = 10;
    constexpr std::uint64_t kLastFrame = 600;
    engine.frameEnded.Subscribe(button, [&] {
        const std::uint64_t step = engine.FrameCount() / kFramesPerStep;
        // The commands go out at frames 5, 15, 25 and 35, so each has ten frames to take effect
        // before the next.
        if (engine.FrameCount() % kFramesPerStep == 5 && step < std::size(steps)) Xdotool(steps[step]);
        // Ends the run if the click never arrives, so a failure shows in the frame count below
        // instead of hanging the test.
        if (engine.FrameCount() == kLastFrame) std::raise(SIGTERM);
    });
    window.Run(engine);
    // The handler refers to local variables, so it must be gone before they are, while the engine
    // belongs to the fixture and lives on.
    engine.frameEnded.Unsubscribe(button);

    // The x was typed and then removed by BackSpace, which shows that editing keys arrive as well
    // as letters.
    EXPECT_EQ(field.GetText(), "dao");
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(engine.FrameCount(), kLastFrame);
}

INSTANTIATE_TEST_SUITE_P(Devices, WindowTest, testing::Values("opengl", "software"));

}  // namespace
}  // namespace kelmora
