#include "drive/VirtualDevice.h"

#include <cmath>
#include <utility>

#include "app/Game.h"
#include "drive/DriveError.h"
#include "drive/StoredKeys.h"
#include "engine/desktop/Screenshot.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/SystemNetwork.h"

namespace kelmora {
namespace {

// Long enough for a scene to load and start, for a few requests in a row, and for a popup to open.
constexpr int kReactionFrames = 12;

std::int64_t FramesIn(double seconds) {
    return std::llround(seconds / VirtualDevice::kFrameSeconds);
}

}  // namespace

VirtualDevice::VirtualDevice(DriveOptions options)
    : options_(std::move(options)), deviceClock_(options_.now), serverClock_(options_.now) {
    if (options_.dataFolder.empty()) options_.dataFolder = temporaryFolder_.emplace().Path();
}

VirtualDevice::~VirtualDevice() = default;

void VirtualDevice::Start() {
    if (game_) throw DriveError("the game is running already");
    GameOptions launch{DataFolder(), Common::Load(DataFolder()), options_.openId, NextSeed(), options_.registerScreens};
    if (!options_.serverUrl.empty()) launch.settings.remoteUrl = options_.serverUrl;
    game_ = std::make_unique<Game>(std::move(launch), deviceClock_, serverClock_);
    // The scene loads with the first frame, so nothing has been stored yet.
    NoteKeysFound(game_->GetEngine().Service<PreferenceStore>());
    game_->GetNetwork().SetDown(networkDown_);
    LetReact();
}

void VirtualDevice::Quit() {
    RequireRunning();
    if (!game_->Close()) faults_.emplace_back("the save could not be written");
    CollectFaults();
    screenshot_.reset();
    game_.reset();
}

void VirtualDevice::RequireRunning() const {
    if (!game_) throw DriveError("the game is not running");
}

Engine& VirtualDevice::GetEngine() {
    RequireRunning();
    return game_->GetEngine();
}

void VirtualDevice::Step(int frames) {
    Engine& engine = GetEngine();
    for (int frame = 0; frame < frames; ++frame) {
        if (game_->GetNetwork().IsBusy()) AwaitServer();
        MoveBothClocks(kFrameSeconds);
        engine.Tick(kFrameSeconds);
    }
    // As in the window, nothing is ever seen between its building and its start.
    if (engine.HasPendingStarts()) engine.Tick(0);
}

void VirtualDevice::Wait(double seconds) {
    WaitUntil(seconds, [] { return false; });
}

void VirtualDevice::LetReact() {
    Wait(kReactionFrames * kFrameSeconds);
}

bool VirtualDevice::WaitUntil(double seconds, const std::function<bool()>& holds) {
    RequireRunning();
    for (std::int64_t left = FramesIn(seconds); !holds(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void VirtualDevice::MoveBothClocks(double seconds) {
    deviceClock_.Advance(seconds);
    serverClock_.Advance(seconds);
}

void VirtualDevice::SetNetworkDown(bool down) {
    networkDown_ = down;
    if (game_) game_->GetNetwork().SetDown(down);
}

void VirtualDevice::WithStore(const std::function<void(PreferenceStore&)>& use) {
    if (game_) return use(game_->GetEngine().Service<PreferenceStore>());

    Engine engine(deviceClock_, options_.seed);
    auto& store = engine.Install<PreferenceStore>(DataFolder());
    NoteKeysFound(store);
    use(store);
    if (!store.Flush()) throw DriveError("the save could not be written");
}

void VirtualDevice::SaveScreenshot(const std::filesystem::path& file) {
    RequireRunning();
    if (!screenshot_) screenshot_ = std::make_unique<Screenshot>();
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    screenshot_->Take().SavePng(file);
}

void VirtualDevice::CheckFaults() {
    CollectFaults();
    const std::vector<std::string> faults = std::exchange(faults_, {});
    if (faults.size() == 1) throw DriveError("{}", faults.front());
    if (faults.size() > 1) throw DriveError("{} (and {} more faults)", faults.front(), faults.size() - 1);
}

// A socket's frame has no reply to wait for. The server answers in turn, though, so once it has told the time, what it
// had to say to that frame has been sent too.
void VirtualDevice::AwaitServer() {
    SystemNetwork& network = game_->GetNetwork();
    network.Settle();
    network.SendAndWait({.url = Common::Current().BaseUrl() + "/public/now"});
    network.Settle();
}

void VirtualDevice::CollectFaults() {
    if (!game_) return;
    std::ranges::move(game_->GetEngine().TakeFaults(), std::back_inserter(faults_));
    if (options_.listedKeysOnly) CheckStoredKeys();
}

// What the folder held when this device first opened it came from elsewhere: an earlier run, an older version, a copied
// save. Keys that the game writes later, in any launch on this device, are checked.
void VirtualDevice::NoteKeysFound(const PreferenceStore& store) {
    if (std::exchange(keysFoundNoted_, true)) return;
    for (std::string& key : store.Keys()) foreignKeys_.insert(std::move(key));
}

// A new record is listed with a value of its shape, so that the test of damaged saves damages it too.
//
// A restore writes the keys of a cloud save, which another device's game wrote, so they are no new keys of this game.
// They are checked all the same, as the store cannot tell them from the game's own. With the embedded server that
// blames no one wrongly: it keeps its saves in this folder, so a save that it hands back was uploaded from here, and
// each of its keys was here when the device opened the folder or was stored since by a game that this check saw. A
// server of the script's own (--server) may hand back a save that an older version made, with a key that this version
// no longer stores; such a script writes that key itself with `raw` first, which makes it the script's.
void VirtualDevice::CheckStoredKeys() {
    for (std::string& key : game_->GetEngine().Service<PreferenceStore>().Keys()) {
        if (IsStoredKeyListed(key) || foreignKeys_.contains(key) || scriptKeys_.contains(key) ||
            unlistedKeys_.contains(key)) {
            continue;
        }
        faults_.push_back(
            fmt::format("the game stored {}, which is not listed in tests/drive/StoredKeys.cpp: list it "
                        "there with a value of its shape",
                        key));
        unlistedKeys_.insert(std::move(key));
    }
}

std::uint64_t VirtualDevice::NextSeed() {
    constexpr std::uint64_t kSeedStride = 0x9E3779B97F4A7C15;
    return options_.seed + kSeedStride * launchCount_++;
}

}  // namespace kelmora
