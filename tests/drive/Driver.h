// Plays the whole game without a window, one command at a time. The commands are described in README.md beside this
// file; kelmora-drive reads them from a script, and a test may call Run itself.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/DriveError.h"
#include "drive/VirtualDevice.h"

namespace kelmora {

class Words;

class Driver {
public:
    using AnswerListener = std::function<void(const std::string& json)>;

    explicit Driver(DriveOptions options = {});

    // Runs one command and gives its answer as JSON, or empty when it has none. Throws DriveError when the command
    // fails or the game has a fault meanwhile.
    std::string Run(std::string_view line);

    // Stops at the first error, which names its line. `answered` hears every command that succeeds.
    void RunScript(const std::filesystem::path& file, const AnswerListener& answered = {});

    VirtualDevice& Device() { return device_; }

private:
    std::string Dispatch(Words& words);
    void Include(const std::filesystem::path& file);

    Random monkeyChance_;
    VirtualDevice device_;
    std::vector<std::filesystem::path> runningScripts_;
};

}  // namespace kelmora
