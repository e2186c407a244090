// The game's window, and the loop that runs an engine in it in real time.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace kelmora {

class Engine;

class Window {
public:
    // Throws, with a line for the player, when there is no display. A missing icon is left out.
    explicit Window(const std::string& title, const std::filesystem::path& icon = {});
    ~Window();

    // Runs frames until the window is closed or the process is told to end. The engine needs InstallGraphics.
    void Run(Engine& engine);

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

}  // namespace kelmora
