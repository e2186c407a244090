/*
 * Posts the player's team in an endless chain of routines: SyncData waits until an upload is due
 * and posts it, either outcome starts AutoSyncData, and that rests and calls Begin again.
 */
#include "game/online/TeamPublisher.h"

#include "engine/core/Engine.h"
#include "game/foundation/HttpUtil.h"
#include "game/foundation/UtilStore.h"
#include "game/model/Player.h"
#include "game/model/SectArts.h"
#include "game/model/UserBattleArray.h"

namespace kelmora {
namespace {

constexpr std::string_view kSyncTimeKey = "syncTime";

constexpr std::int64_t kLeastSecondsBetween = 300;
constexpr double kPollSeconds = 2;
constexpr double kRestSeconds = 600;

// Never due while the logout flag is set. After an upload sent at 1000, the next is due from 1300.
bool IsUploadDue() {
    return !Util::GetFlag(StoreKey::kLogoutFlag) &&
           DeviceNow() - kLeastSecondsBetween >= Util::GetStoreOr<std::int64_t>(kSyncTimeKey);
}

UserBattleArray PublishedTeam(const MyHero& roster) {
    UserBattleArray team;
    team.userId = Util::GetUserId();
    team.power = roster.GetBattleArrayPower();
    team.battleArray = ToJson(roster.GetBattleArray());
    team.addition = ToJson(Util::GetStore<Attr>(SectArts::kStoreKey));
    team.level = roster.LeaderLevel();
    return team;
}

}  // namespace

Routine TeamPublisher::SyncData() {
    while (!IsUploadDue()) co_await Seconds(kPollSeconds);

    HttpUtil::Post<NoData>(
        *this, "/userBattleArray/sync", PublishedTeam(Player::Current().myHero),
        [this, sentAt = DeviceNow()](NoData) {
            // Only a success moves the time, and it moves to the moment of sending, so a failed
            // post does not make the next one wait longer.
            Util::SetStore(kSyncTimeKey, sentAt);
            StartRoutine(AutoSyncData());
        },
        [this](const HttpFailure&) { StartRoutine(AutoSyncData()); });
}

Routine TeamPublisher::AutoSyncData() {
    co_await Seconds(kRestSeconds);
    Begin();
}

}  // namespace kelmora
