/*
 * Uploads the player's data to an object store and reads a role's save back from it. Both need
 * credentials from the game server: Start reuses stored ones or asks for new ones, RefreshToken
 * renews them, and Use builds client_ from them. Until then client_ is empty, so Sync and
 * GetUserData test it and ask again when it is missing. A 403 from the store discards the
 * credentials everywhere and requests new ones.
 */
#include "game/online/SyncData.h"

#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/foundation/Common.h"
#include "game/foundation/HttpUtil.h"
#include "game/foundation/ResData.h"

namespace kelmora {
namespace {

constexpr int kForbidden = 403;
constexpr int kNotFound = 404;

std::filesystem::path UploadFile() {
    return Engine::Current().Service<DataFolder>().path / SyncData::kUploadFile;
}

// The file holds the token; it is there only while the upload runs.
void RemoveUploadFile(const std::filesystem::path& file) {
    // With an error code the removal reports failure instead of throwing, so a file that was never
    // written does no harm.
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

}  // namespace

std::string SyncData::ObjectName(int area, int userId, std::string_view username) {
    // Area 3, user 42 and name "ann" give "3/42_ann.txt". Upload and download both build the name
    // here, so a change of format loses sight of the saves already stored.
    return fmt::format("{}/{}_{}.txt", area, userId, username);
}

void SyncData::Start() {
    const auto stored = Util::GetStore<Sts>(StoreKey::kStsData, StoreScope::Global);
    if (!stored) {
        GetSts();
        StartRoutine(RefreshToken(0));
        return;
    }
    // Seconds for which the stored credentials may still be used, ending kReuseMarginSeconds
    // before they expire; 0 or less means that they are too old.
    const auto left = static_cast<double>(stored->Expiration.unixSeconds - kReuseMarginSeconds - DeviceNow());
    if (left > 0 && IsComplete(*stored)) {
        Use(*stored);
    } else {
        GetSts();
    }
    StartRoutine(RefreshToken(left));
}

Routine SyncData::RefreshToken(double seconds) {
    // With nothing left, Start has just asked for credentials, so the first renewal waits a full
    // period. Otherwise it comes when the stored ones reach their margin.
    co_await Seconds(seconds > 0 ? seconds : kRenewalSeconds);
    while (true) {
        GetSts();
        co_await Seconds(kRenewalSeconds);
    }
}

void SyncData::GetSts() {
    HttpUtil::Get<std::optional<Sts>>(*this, "/oss/sts", [this](const std::optional<Sts>& sts) {
        // Incomplete credentials are ignored, and those in use stay.
        if (!sts || !IsComplete(*sts)) return Log::Warn("The game server sent incomplete storage credentials");
        Use(*sts);
        Util::SetStore(StoreKey::kStsData, *sts, StoreScope::Global);
    });
}

void SyncData::Use(Sts sts) {
    // InitClient reads sts_, so it must be set first.
    sts_ = std::move(sts);
    InitClient();
}

void SyncData::InitClient() {
    StorageKey key{.id = sts_->AccessKeyId, .secret = sts_->AccessKeySecret, .securityToken = sts_->SecurityToken};
    client_.emplace(Engine::Current().Service<Network>(), Common::Current().endPoint, std::move(key));
}

void SyncData::DropCredentials() {
    Log::Warn("The object store refused the storage credentials; new ones are asked for");
    sts_.reset();
    client_.reset();
    // The stored copy is overwritten too, or the next Start could take up the refused credentials
    // again.
    Util::SetStore(StoreKey::kStsData, std::optional<Sts>(), StoreScope::Global);
    GetSts();
}

bool SyncData::Sync() {
    // Comes before the early returns, so it happens even when nothing is uploaded.
    Util::FlushStore();
    if (!client_) {
        GetSts();
        return false;
    }
    // Counts as success although nothing is uploaded for a logged-out player.
    if (Util::GetFlag(StoreKey::kLogoutFlag)) return true;

    const UserInfo account = Util::GetUserInfo();
    const std::filesystem::path file = UploadFile();
    bool stored = false;
    try {
        WritePrivateFile(file, ToJson(ResData<StoreMap>{.data = Util::GetUserGameData()}));
        const std::string tag = client_->Put(Common::Current().bucketName,
                                             ObjectName(account.area, account.id, account.username), file, DeviceNow());
        Log::Info("Put object succeeded, ETag: {} ", tag);
        stored = true;
    } catch (const StorageRefusal& refusal) {
        Log::Warn("Put object failed, {}", refusal.what());
        // Other refusals keep the credentials, as new ones are asked for on 403 only.
        if (refusal.status == kForbidden) DropCredentials();
    } catch (const std::exception& error) {
        Log::Warn("Put object failed, {}", error.what());
    }
    // Both handlers fall through to here, so the file goes after a failed upload as well.
    RemoveUploadFile(file);
    return stored;
}

bool SyncData::GetUserData(int area, int userId, std::string_view username, Tracked& caller,
                           std::function<void(CloudSave)> action) {
    // One load at a time: the exchange raises the flag and tells whether it was already up. On
    // false, `action` is never called.
    if (std::exchange(loading_, true)) return false;

    const auto deliver = [this, caller = Handle<Tracked>(caller), action = std::move(action)](CloudSave save) {
        // After a failure the flag stays up for another half second, which spaces out repeated
        // tries. After a success it falls before `action` runs, so that `action` may start the
        // next load. Either way it is released even if the caller is gone.
        if (save.Failed()) {
            StartRoutine(EndLoadingSoon());
        } else {
            loading_ = false;
        }
        if (caller) action(std::move(save));
    };

    std::string address;
    try {
        if (!client_) throw std::runtime_error("no storage credentials yet");
        address = client_->PresignedGet(Common::Current().bucketName, ObjectName(area, userId, username), DeviceNow(),
                                        kAddressSeconds);
    } catch (const std::exception& error) {
        Log::Warn("Failed with error info: {}", error.what());
        // Helps only a later try; this one still delivers an empty CloudSave.
        if (!client_) GetSts();
        // Still in a later frame, as the caller was promised.
        After(0, [deliver] { deliver({}); });
        return true;
    }

    // Only the object store's own word says that there is no save. A body that is none, or an empty one, may come from
    // anything on the way, and taking it for "no save" would let the next upload replace the real one.
    const auto found = [deliver](std::optional<StoreMap> map) {
        deliver(map ? CloudSave{.answered = true, .map = std::move(map)} : CloudSave());
    };
    const auto failed = [this, deliver](const HttpFailure& failure) {
        if (failure.status == kForbidden) DropCredentials();
        // A 404 is an answer, without a map: there is no save. Any other failure is delivered as
        // unanswered.
        deliver({.answered = failure.status == kNotFound});
    };
    HttpUtil::Get<std::optional<StoreMap>>(*this, address, found, failed, FailureToast::Suppress);
    return true;
}

Routine SyncData::EndLoadingSoon() {
    constexpr double kIdleSeconds = 0.5;
    co_await Seconds(kIdleSeconds);
    loading_ = false;
}

}  // namespace kelmora
