// The save: values kept as scrambled JSON in the engine's preference store, under keys that belong to the current
// account. Reading never fails and never loses anything: a text that cannot be read gives none, and is first put aside
// under "unreadable:" and its key, where the next save will not overwrite it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Record.h"
#include "game/foundation/UserInfo.h"

namespace kelmora {

enum class StoreScope { User, Global };

// Full keys with their texts as stored: the body of a cloud save.
using StoreMap = std::map<std::string, std::string>;

// A std::shared_ptr is null for "none", and any other type is wrapped in std::optional.
template <class T>
using Stored = std::conditional_t<kIsSharedPtr<T>, T, std::optional<T>>;

namespace StoreKey {

// Global.
inline constexpr std::string_view kUserInfo = "userInfo";
inline constexpr std::string_view kStsData = "stsData";
inline constexpr std::string_view kAgreeFlag = "agreeFlag";

inline constexpr std::string_view kUserGameData = "userGameData";
inline constexpr std::string_view kLogoutFlag = "logoutFlag";
inline constexpr std::string_view kGuideFlag = "guideFlag";

// Goes before a full key, as in "unreadable:123:myAsset", for a text of it that could not be read. A second such text
// gets a number after the key: "unreadable:123:myAsset:2".
inline constexpr std::string_view kSidePrefix = "unreadable:";

}  // namespace StoreKey

namespace Util {

// The stored account; without one, an empty record with a new device id.
UserInfo GetUserInfo();
// 0 while no account is stored.
int GetUserId();

// "123:key" for account 123.
std::string GetStoreKey(std::string_view key, StoreScope scope = StoreScope::User);

// The untyped halves of the templates below. `read` is not called for a missing or null value, and may throw JsonError.
void ReadStore(std::string_view key, StoreScope scope, const std::function<void(JsonValue)>& read);
void WriteStore(std::string_view key, StoreScope scope, std::string_view json);
void WriteStoreLater(std::string_view key, StoreScope scope, std::function<std::string()> makeJson);
// Puts the text that was just read aside, and logs the entries, or parts of entries, that were left out of it.
void PutStoreAside(std::string_view key, StoreScope scope, const std::vector<DroppedElement>& dropped);

template <class T>
Stored<T> GetStore(std::string_view key, StoreScope scope = StoreScope::User) {
    Stored<T> stored;
    ReadStore(key, scope, [&stored](JsonValue json) {
        T value{};
        ReadJson(json, value);
        stored = std::move(value);
    });
    return stored;
}

// GetStoreOr<std::int64_t>("syncTime") is 0, and GetStoreOr<std::vector<Task>>("tasks") empty, when none is stored.
template <class T>
T GetStoreOr(std::string_view key, T fallback = {}, StoreScope scope = StoreScope::User) {
    Stored<T> stored = GetStore<T>(key, scope);
    // NOLINTNEXTLINE(bugprone-branch-clone): clang 14 compares the branches as instantiated, with the other one empty
    if constexpr (kIsSharedPtr<T>) {
        return stored ? stored : fallback;
    } else {
        return stored ? std::move(*stored) : std::move(fallback);
    }
}

// For lists that another version may have written: each entry is read on its own, and one that cannot be read is left
// out and logged. A record nested in an entry, in a list or a row, that cannot be read is left out of it the same way,
// and the entry kept without it. The whole text is put aside as an unreadable one is, so that the next save loses
// nothing.
template <class T>
std::vector<T> GetStoreList(std::string_view key, StoreScope scope = StoreScope::User) {
    TolerantList<T> stored = GetStoreOr<TolerantList<T>>(key, {}, scope);
    if (!stored.dropped.empty()) PutStoreAside(key, scope, stored.dropped);
    return std::move(stored.elements);
}

// False when none is stored.
bool GetFlag(std::string_view key, StoreScope scope = StoreScope::User);

// True when the key holds a text, even one that cannot be read.
bool IsStored(std::string_view key, StoreScope scope = StoreScope::User);

template <class T>
void SetStore(std::string_view key, const T& value, StoreScope scope = StoreScope::User) {
    WriteStore(key, scope, ToJson(value));
}

// For large values that change in bursts: only the last request for a key is written, at the end of this frame and in
// its transaction, or sooner when the key is read or the store flushed or collected. The request keeps a copy of
// `value`, so it outlives its caller; records that the copy points to are written as they are by then.
template <class T>
void SetStoreAsync(std::string_view key, T value, StoreScope scope = StoreScope::User) {
    WriteStoreLater(key, scope, [kept = std::move(value)] { return ToJson(kept); });
}

// Before a restore, so that the old save does not land on top of the new one.
void DropPendingSaves();

// Returns when everything saved so far is on the disk; false when the disk refused.
bool FlushStore();

// Notes a full key in the current account's key list, which is what makes it part of the cloud save.
void SaveStoreKey(std::string_view fullKey);

// Writes one entry of a StoreMap back as it is, and notes its key.
void RestoreStoreEntry(std::string_view fullKey, std::string storedText);

// Everything that the current account has stored, with the account record and without the storage credentials.
StoreMap GetUserGameData();

}  // namespace Util
}  // namespace kelmora
