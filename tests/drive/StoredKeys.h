// Every key that the game stores, with a value of its shape for each. A driven game that stores a key not listed here
// fails, and DamagedKeyTest damages every key listed here in turn, so a new record is listed here with a value.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelmora {

struct StoredKey {
    // Of the account, or a global one such as "userInfo".
    std::string_view name;
    // Plain JSON, as the driver's `set` takes it. The ids of the late-game roster may be written {hero1} to {hero5},
    // the day that the game runs on {today}, and the last day of the arena's running season {seasonEnd}.
    // Empty for what a save has from the way in (the account, the storage credentials, the key list, consent and the
    // guide's flag) or from the late-game save.
    std::string json;
    // The name goes on with the last day of the arena's season, as "yyyyMMdd".
    bool bySeason = false;
};

const std::vector<StoredKey>& StoredKeys();

// Whether a name is that of a global key, which has no account's number before it.
bool IsGlobal(std::string_view name);

// Whether a key that is in the store is listed: "123:myAsset" for a key of the account, "userInfo" for a global one,
// and a side key under which the store keeps an unreadable text of either ("unreadable:123:myAsset",
// "unreadable:123:myAsset:2").
bool IsStoredKeyListed(std::string_view fullKey);

}  // namespace kelmora
