/*
 * Posts the store map to the game server once the account and the time of the last push allow it.
 */
#include "game/online/UserDataPush.h"

#include "engine/core/Engine.h"
#include "game/foundation/UtilStore.h"

namespace kelmora::UserDataPush {

Outcome<void> SyncData(Component& owner, std::function<void()> pushed, HttpUtil::Fail failed) {
    if (Util::GetUserInfo().vip == 0) return Refusal{"暂未开放"};
    const auto last = Util::GetStoreOr<std::int64_t>(kTimeKey);
    const std::int64_t now = DeviceNow();
    // After a push at 1000, 1299 is refused and 1300 passes.
    if (last > 0 && now < last + kLeastSecondsBetween) return Refusal{"已经同步过了"};

    // The same map as the cloud save, which already leaves out the storage credentials.
    const StoreMap map = Util::GetUserGameData();
    HttpUtil::Post<NoData>(
        owner, "/user/pushUserData", map,
        [pushed = std::move(pushed), now](NoData) {
            Util::SetStore(kTimeKey, now);
            pushed();
        },
        std::move(failed));
    // Means only that the request was started; its result comes through the callbacks.
    return {};
}

}  // namespace kelmora::UserDataPush
