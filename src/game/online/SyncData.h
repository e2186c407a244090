// The cloud save: a copy of the whole store in the object store, one object for each role, uploaded whenever the
// application is paused and fetched back by the role choice. The game server lends short-lived credentials for it,
// which are kept under "stsData" and renewed on a timer. It lives beside the Player, on the manager's object.
//
// The object holds the JSON of a ResData whose data is the store map, exactly as other devices read it:
//
//     {"type":0,"code":0,"msg":null,"data":{"123:myHeroList":"eyJ…=","userInfo":"eyJ…="}}
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/io/ObjectStorage.h"
#include "game/foundation/UtilStore.h"
#include "game/model/Sts.h"

namespace kelmora {

// What a download came to.
struct CloudSave {
    // False when the object store could not be asked, or did not answer with a save or with its absence: nothing is
    // known then.
    bool answered = false;
    // None when the role has no save.
    std::optional<StoreMap> map;

    bool Failed() const { return !answered; }
};

class SyncData final : public Component {
public:
    // Stored credentials are used while more than this is left of them.
    static constexpr std::int64_t kReuseMarginSeconds = 1800;
    static constexpr double kRenewalSeconds = 12600;
    static constexpr std::int64_t kAddressSeconds = 600;
    static constexpr std::string_view kUploadFile = "data.txt";

    SyncData() = default;
    SyncData(const SyncData&) = delete;

    // "31/123_name.txt".
    static std::string ObjectName(int area, int userId, std::string_view username);

    // Uploads the store map, and returns once the object store has answered. True when it was stored, and when the
    // player is logged out, so that there is nothing to upload. False when it failed, or when no credentials are held
    // yet, which asks for them.
    bool Sync();

    // Fetches a role's save. `action` runs in a later frame, unless `caller` has gone by then. While one download is
    // under way, and for a moment after a failed one, another call is dropped, answering false, and its `action` never
    // runs.
    bool GetUserData(int area, int userId, std::string_view username, Tracked& caller,
                     std::function<void(CloudSave)> action);

    // Asks the game server for new credentials.
    void GetSts();

    bool HasClient() const { return client_.has_value(); }
    const std::optional<Sts>& Credentials() const { return sts_; }

private:
    void Start() override;

    void Use(Sts sts);
    void InitClient();
    // After the object store has refused them.
    void DropCredentials();
    Routine RefreshToken(double seconds);
    Routine EndLoadingSoon();

    std::optional<Sts> sts_;
    std::optional<ObjectStorage> client_;
    bool loading_ = false;
};

}  // namespace kelmora
