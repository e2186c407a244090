/*
 * Compares the device clock with player.now, the last confirmed time, and asks the server when
 * they are too far apart. The result travels through player.now: it is 0 from the request until an
 * agreeing answer sets it, and that answer is also stored for LoadConfirmed.
 */
#include "game/online/ServerTime.h"

#include "engine/core/Engine.h"
#include "engine/io/Network.h"
#include "game/foundation/HttpUtil.h"
#include "game/foundation/UtilStore.h"
#include "game/model/SaturatingAdd.h"

namespace kelmora::ServerTime {
namespace {

constexpr std::string_view kNowKey = "now";
constexpr std::string_view kCheatCountKey = "cheatCount";

constexpr std::int64_t kTrustSeconds = 120;
constexpr std::int64_t kToleranceSeconds = 60;

}  // namespace

std::int64_t LoadConfirmed() {
    return Util::GetStoreOr<std::int64_t>(kNowKey);
}

void Check(Player& player, std::function<void(std::string_view)> block) {
    if (!Engine::Current().Service<Network>().IsReachable()) return block("请连接网络！");

    const std::int64_t deviceTime = DeviceNow();
    // Both bounds are exclusive: 119 s apart is recent enough, 120 s asks the server.
    if (player.now > deviceTime - kTrustSeconds && player.now < deviceTime + kTrustSeconds) return;

    player.now = 0;
    HttpUtil::Get<std::optional<std::int64_t>>(player, "/public/now", [&player, deviceTime, block](auto serverTime) {
        // An answer without a time leaves player.now at 0 but does not block the game.
        if (!serverTime) return;
        // The device time is the one taken before the request, so the wait for the answer counts
        // towards the 60 s allowed.
        if (*serverTime > deviceTime + kToleranceSeconds || *serverTime < deviceTime - kToleranceSeconds) {
            Util::SetStore(kCheatCountKey, SaturatingAdd(Util::GetStoreOr<int>(kCheatCountKey), 1));
            return block("检测到系统时间异常！");
        }
        player.now = *serverTime;
        Util::SetStore(kNowKey, player.now);
    });
}

}  // namespace kelmora::ServerTime
