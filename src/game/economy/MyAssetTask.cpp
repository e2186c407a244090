#include "game/economy/MyAssetTask.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/foundation/UtilStore.h"

namespace kelmora {
namespace {

constexpr std::string_view kStoreKey = "energyRecoverTime";
constexpr double kPollSeconds = 1;

// The device's time of the last step that was counted; now, on a first launch.
std::int64_t GetRecoverTime() {
    const auto stored = Util::GetStoreOr<std::int64_t>(kStoreKey);
    return stored > 0 ? stored : DeviceNow();
}

void SetRecoverTime(std::int64_t time) {
    Util::SetStore(kStoreKey, time);
}

}  // namespace

void MyAssetTask::Start() {
    player_ = GetObject().Require<Player>();
    StartRoutine(CheckTime());
}

Routine MyAssetTask::CheckTime() {
    do {
        co_await Seconds(kPollSeconds);
    } while (!player_->IsTimeConfirmed());
    OfflineRecover();
}

void MyAssetTask::OfflineRecover() {
    const std::int64_t now = DeviceNow();
    const std::int64_t elapsed = now - GetRecoverTime();
    const std::int64_t steps = elapsed / kInterval;
    if (steps < 0) {
        // A clock set back earns nothing for the rest of this run. The time it lay ahead is forgotten, so that the
        // next launch counts from now rather than wait for the clock to pass the stored step, which may take days.
        SetRecoverTime(now);
        return;
    }

    Recover(steps);
    const std::int64_t intoStep = elapsed % kInterval;
    SetRecoverTime(now - intoStep);
    StartRoutine(RecoverEnergy(kInterval - intoStep));
}

Routine MyAssetTask::RecoverEnergy(std::int64_t firstWait) {
    for (std::int64_t wait = firstWait;; wait = kInterval) {
        co_await Seconds(static_cast<double>(wait));
        Recover(1);
        SetRecoverTime(DeviceNow());
    }
}

void MyAssetTask::Recover(std::int64_t points) const {
    MyAsset& asset = player_->myAsset;
    const std::int64_t gain = std::min<std::int64_t>(points, MyAsset::kFullEnergy - asset.GetEnergy());
    if (gain > 0) asset.Add(Currency::Energy, gain);
}

}  // namespace kelmora
