// The machine that the driven game runs on: a data folder, clocks that move only with its frames, and a network cable.
// The game can be launched and closed on it any number of times.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Screens.h"
#include "engine/core/Engine.h"
#include "support/engine/TemporaryFolder.h"

namespace kelmora {

class Game;
class PreferenceStore;
class Screenshot;

struct DriveOptions {
    std::filesystem::path dataFolder;  // a new temporary one when empty
    std::uint64_t seed = 1;
    std::int64_t now = 1'767'268'800;  // 2026-01-01 12:00 UTC
    std::string serverUrl;             // the embedded server when empty
    std::string openId;
    std::function<void(Engine&)> registerScreens = RegisterScreens;
    // Whether the game may store only the keys that drive/StoredKeys.h lists; a test's toy game stores its own.
    bool listedKeysOnly = true;
};

class VirtualDevice {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    explicit VirtualDevice(DriveOptions options);
    // A game that is still running ends without being told, as if its process were killed.
    ~VirtualDevice();

    const std::filesystem::path& DataFolder() const { return options_.dataFolder; }

    void Start();
    void Quit();
    // These two throw while the game is closed.
    void RequireRunning() const;
    Engine& GetEngine();

    void Step(int frames = 1);
    void Wait(double seconds);
    // The few frames in which the result of an input appears.
    void LetReact();
    // False when it still does not hold after `seconds`.
    bool WaitUntil(double seconds, const std::function<bool()>& holds);

    void MoveDeviceClock(double seconds) { deviceClock_.Advance(seconds); }
    void MoveBothClocks(double seconds);
    void SetNetworkDown(bool down);
    bool IsNetworkDown() const { return networkDown_; }

    // Calls `use` with the save and an engine running, whether or not the game is.
    void WithStore(const std::function<void(PreferenceStore&)>& use);
    // A key that the script wrote itself, and which need not be among the stored keys that the game may write.
    void NoteScriptKey(std::string fullKey) { scriptKeys_.insert(std::move(fullKey)); }
    void SaveScreenshot(const std::filesystem::path& file);

    // Throws when the engine has recorded a fault since the last check, or the game has stored a key that
    // drive/StoredKeys.h does not list.
    void CheckFaults();

private:
    void AwaitServer();
    void CollectFaults();
    void NoteKeysFound(const PreferenceStore& store);
    void CheckStoredKeys();
    // Another for each launch: the same one would hand out the same ids again.
    std::uint64_t NextSeed();

    std::optional<TemporaryFolder> temporaryFolder_;
    DriveOptions options_;
    ManualClock deviceClock_;
    ManualClock serverClock_;
    bool networkDown_ = false;
    std::uint64_t launchCount_ = 0;
    std::vector<std::string> faults_;
    bool keysFoundNoted_ = false;
    std::set<std::string, std::less<>> foreignKeys_;  // in the folder when the device first opened it
    std::set<std::string, std::less<>> scriptKeys_;
    std::set<std::string, std::less<>> unlistedKeys_;  // told of once
    std::unique_ptr<Game> game_;
    std::unique_ptr<Screenshot> screenshot_;
};

}  // namespace kelmora
