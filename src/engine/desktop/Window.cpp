#include "engine/desktop/Window.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <SDL_image.h>

#include "engine/core/Engine.h"
#include "engine/desktop/Painter.h"
#include "engine/desktop/Sdl.h"
#include "engine/desktop/WindowDevice.h"
#include "engine/desktop/WindowInput.h"
#include "engine/ui/Ui.h"

namespace kelmora {
namespace {

using FrameClock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A little under a sixtieth of a second, so that on a 60 Hz screen vsync alone sets the pace.
constexpr milliseconds kShortestFrame{15};
constexpr milliseconds kMinimisedFrame{50};
// After a stall, such as a debugger's, animations go on from where they were rather than leap.
constexpr std::chrono::duration<double> kLongestFrame{0.333};

constexpr float kShareOfScreenHeight = 0.9F;
constexpr float kSmallestScale = 0.5F;

constexpr std::pair<const char*, const char*> kHints[] = {
    {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},           {SDL_HINT_IME_SHOW_UI, "1"},
    {SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1"},          {SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"},
    {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"}, {SDL_HINT_RENDER_BATCHING, "1"},
};

std::unique_ptr<SdlSubsystem> StartVideo() {
    for (const auto& [name, value] : kHints) SDL_SetHint(name, value);
    // Left to itself SDL complains of each driver that fails, and ends up with one that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // A shell script starts its background jobs with SIGINT ignored, and SDL would leave it so.
    std::signal(SIGINT, SIG_DFL);
    auto video = std::make_unique<SdlSubsystem>(SDL_INIT_VIDEO);
    if (!video->Started()) throw std::runtime_error("找不到可用的显示器，请在图形桌面中启动游戏");
    return video;
}

PixelSize CanvasAt(float scale) {
    return {static_cast<int>(std::lround(kCanvasSize.x * scale)), static_cast<int>(std::lround(kCanvasSize.y * scale))};
}

SdlPtr<SDL_Window> OpenWindow(const std::string& title) {
    SDL_Rect screen{};
    const bool measured = SDL_GetDisplayUsableBounds(0, &screen) == 0;
    const PixelSize size = CanvasAt(measured ? static_cast<float>(screen.h) * kShareOfScreenHeight / kCanvasSize.y : 1);
    SdlPtr<SDL_Window> window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                               size.width, size.height,
                                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window) throw SdlError("无法打开窗口");
    const PixelSize smallest = CanvasAt(kSmallestScale);
    SDL_SetWindowMinimumSize(window.get(), smallest.width, smallest.height);
    return window;
}

void FollowWindow(Engine& engine, const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: Ui::Current().PointerCancel(); return engine.SetFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED: return engine.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return engine.SetPaused(false);
        default: return;
    }
}

// False once the game is to end. SDL reports SIGINT and SIGTERM as it does the close button.
bool DeliverEvents(Engine& engine, WindowInput& input) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        if (event.type == SDL_WINDOWEVENT) {
            FollowWindow(engine, event.window);
        } else {
            Guarded("an input event", [&] { input.Deliver(event); });
        }
    }
    return true;
}

}  // namespace

struct Window::Parts {
    std::unique_ptr<SdlSubsystem> video;
    SdlPtr<SDL_Window> window;
    std::unique_ptr<GraphicsDevice> device;
};

Window::Window(const std::string& title, const std::filesystem::path& icon) : parts_(std::make_unique<Parts>()) {
    parts_->video = StartVideo();
    parts_->window = OpenWindow(title);
    parts_->device = CreateWindowDevice(*parts_->window);
    if (const SdlPtr<SDL_Surface> picture{IMG_Load(icon.c_str())})
        SDL_SetWindowIcon(parts_->window.get(), picture.get());
}

Window::~Window() = default;

void Window::Run(Engine& engine) {
    SDL_Window* const window = parts_->window.get();
    Painter painter(*parts_->device, engine.Service<Resources>(), engine.Service<Font>());
    WindowInput input(*window);
    SDL_ShowWindow(window);

    for (auto lastFrame = FrameClock::now(); DeliverEvents(engine, input);) {
        const auto now = FrameClock::now();
        engine.Tick(
            std::min<std::chrono::duration<double>>(now - std::exchange(lastFrame, now), kLongestFrame).count());
        // What has been built but not started would be seen unfilled.
        if (engine.HasPendingStarts()) engine.Tick(0);
        input.FollowFocus();

        const bool minimised = (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
        if (!minimised)
            painter.Paint([](Renderer& renderer) { Guarded("drawing", [&] { Ui::Current().Draw(renderer); }); });
        std::this_thread::sleep_until(now + (minimised ? kMinimisedFrame : kShortestFrame));
    }
    SDL_HideWindow(window);
}

}  // namespace kelmora
