#include "game/foundation/UtilStore.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/PreferenceStore.h"
#include "game/foundation/UtilRandom.h"
#include "game/foundation/UtilScramble.h"

namespace kelmora {
namespace {

using JsonMaker = std::function<std::string()>;
using JsonReader = std::function<void(JsonValue)>;

// What was parsed from a stored text, kept until that text changes. Comparing the text, rather than being told of
// writes, keeps it right when the preference store is written directly.
template <class T>
struct Parsed {
    std::string text;
    T value{};
};

// The state behind the store operations. It is an engine service that installs itself on first use.
class SaveStore : public Tracked {
public:
    static SaveStore& Current() {
        Engine& engine = Engine::Current();
        SaveStore* installed = engine.FindService<SaveStore>();
        return installed ? *installed : engine.Install<SaveStore>(engine);
    }

    explicit SaveStore(Engine& engine) : preferences_(engine.Service<PreferenceStore>()) {
        engine.frameEnded.Subscribe(*this, [this] { WritePending(); });
        preferences_.flushing.Subscribe(*this, [this] { WritePending(); });
    }

    int UserId() {
        const std::string& text = preferences_.Get(StoreKey::kUserInfo);
        if (text != userId_.text) {
            const auto account = Util::GetStore<UserInfo>(StoreKey::kUserInfo, StoreScope::Global);
            userId_ = {text, account ? account->id : 0};
        }
        return userId_.value;
    }

    void Read(const std::string& fullKey, const JsonReader& read) {
        WritePending(fullKey);
        seen_.insert(fullKey);
        const std::string& text = preferences_.Get(fullKey);
        if (text.empty()) return;

        const std::optional<std::string> json = Util::Decode(text);
        if (!json) return PutAside(fullKey, "it does not unscramble");
        try {
            const JsonDocument document(*json);
            if (!document.Root().IsNull()) read(document.Root());
        } catch (const JsonError& error) {
            PutAside(fullKey, error.what());
        }
    }

    void Write(const std::string& fullKey, std::string text) {
        pending_.erase(fullKey);
        // What is still to be written belongs to the account that is about to be replaced.
        if (fullKey == StoreKey::kUserInfo) WritePending();
        if (seen_.insert(fullKey).second) KeepUnreadable(fullKey, text);
        NoteKey(fullKey);
        preferences_.Set(fullKey, std::move(text));
    }

    // The text stays under its key too, until its holder saves what could be read over it.
    void PutEntriesAside(const std::string& fullKey, const std::vector<DroppedElement>& dropped) {
        const auto [sideKey, isNew] = KeepAside(fullKey);
        if (!isNew) return;
        for (const DroppedElement& entry : dropped) {
            Log::Error("Part of the stored value {} cannot be read and is left out ({}); the whole text is kept as {}",
                       fullKey, entry.Describe(), sideKey);
        }
    }

    bool Has(const std::string& fullKey) const { return pending_.contains(fullKey) || preferences_.Has(fullKey); }

    void WriteLater(std::string fullKey, JsonMaker makeJson) { pending_[std::move(fullKey)] = std::move(makeJson); }
    void DropPending() { pending_.clear(); }

    void NoteKey(std::string_view fullKey) {
        const std::string listKey = Util::GetStoreKey(StoreKey::kUserGameData);
        if (fullKey == listKey || fullKey == StoreKey::kUserGameData) return;
        if (std::ranges::count(KeyList(listKey), fullKey) > 0) return;

        keyList_.value.emplace_back(fullKey);
        StoreKeyList(listKey);
    }

    StoreMap Collect() {
        WritePending();
        StoreMap map;
        for (const std::string& key : KeyList(Util::GetStoreKey(StoreKey::kUserGameData))) {
            if (key != StoreKey::kStsData) map[key] = preferences_.Get(key);
        }
        map.emplace(StoreKey::kUserInfo, preferences_.Get(StoreKey::kUserInfo));
        return map;
    }

private:
    void WritePending() {
        while (!pending_.empty()) WritePending(pending_.begin()->first);
    }

    void WritePending(const std::string& fullKey) {
        // Taken out first, as making the JSON may itself read the store.
        const auto request = pending_.extract(fullKey);
        if (!request) return;
        Guarded("a deferred save", [&] { Write(request.key(), Util::Encode(request.mapped()())); });
    }

    const std::vector<std::string>& KeyList(const std::string& listKey) {
        const std::string& text = preferences_.Get(listKey);
        if (text == keyList_.text && !text.empty()) return keyList_.value;

        const auto keys = Util::GetStore<std::vector<std::string>>(StoreKey::kUserGameData);
        keyList_ = {text, keys.value_or(std::vector<std::string>())};
        if (!keys && !text.empty()) RebuildKeyList(listKey);
        return keyList_.value;
    }

    // Starting over with an empty list would drop from the cloud save whatever is not written again.
    void RebuildKeyList(const std::string& listKey) {
        const std::string prefix = Util::GetStoreKey("");
        for (std::string& key : preferences_.Keys()) {
            if (key.starts_with(prefix) && key != listKey) keyList_.value.push_back(std::move(key));
        }
        StoreKeyList(listKey);
    }

    void StoreKeyList(const std::string& listKey) {
        keyList_.text = Util::Encode(ToJson(keyList_.value));
        preferences_.Set(listKey, keyList_.text);
    }

    // A value that is written before this launch has read it may hold a text that no read would have taken: keep that
    // text before it goes. A flag or a time that is only ever written is caught here.
    void KeepUnreadable(const std::string& fullKey, std::string_view replacement) {
        const std::string& text = preferences_.Get(fullKey);
        if (text.empty() || text == replacement) return;

        const std::optional<std::string> json = Util::Decode(text);
        if (!json) return PutAside(fullKey, "it does not unscramble");
        try {
            const JsonDocument stored(*json);
            if (!AreAlike(*json, Util::Decode(replacement).value_or(""))) PutAside(fullKey, "it is of another shape");
        } catch (const JsonError& error) {
            PutAside(fullKey, error.what());
        }
    }

    // Whether two well-formed texts could be values of one type, as their first characters tell: null goes with
    // anything, and a number may be written in quotes.
    static bool AreAlike(std::string_view stored, std::string_view replacement) {
        const auto kind = [](std::string_view json) {
            const std::size_t first = json.find_first_not_of(" \t\r\n");
            const char start = first == std::string_view::npos ? 'n' : json[first];
            if (start == 't' || start == 'f') return 'b';
            return start == '{' || start == '[' || start == 'n' ? start : '0';
        };
        const char before = kind(stored);
        const char after = kind(replacement);
        return before == after || before == 'n' || after == 'n';
    }

    void PutAside(const std::string& fullKey, std::string_view reason) {
        const auto [sideKey, isNew] = KeepAside(fullKey);
        if (isNew) Log::Error("The stored value {} cannot be read ({}) and is kept as {}", fullKey, reason, sideKey);
    }

    // Each different text gets a side key of its own, so a second accident does not erase the first. Gives the side
    // key that holds the text, and whether it was put there now.
    std::pair<std::string, bool> KeepAside(const std::string& fullKey) {
        const std::string& text = preferences_.Get(fullKey);
        std::string sideKey = std::string(StoreKey::kSidePrefix) + fullKey;
        for (int number = 2; preferences_.Has(sideKey); ++number) {
            if (preferences_.Get(sideKey) == text) return {std::move(sideKey), false};
            sideKey = fmt::format("{}{}:{}", StoreKey::kSidePrefix, fullKey, number);
        }
        preferences_.Set(sideKey, text);
        return {std::move(sideKey), true};
    }

    PreferenceStore& preferences_;
    std::map<std::string, JsonMaker> pending_;
    Parsed<int> userId_;
    // The keys that this launch has read or written.
    std::set<std::string, std::less<>> seen_;
    Parsed<std::vector<std::string>> keyList_;
};

}  // namespace

namespace Util {

UserInfo GetUserInfo() {
    std::optional<UserInfo> account = GetStore<UserInfo>(StoreKey::kUserInfo, StoreScope::Global);
    return account ? std::move(*account) : UserInfo{.deviceId = RandomID()};
}

int GetUserId() {
    return SaveStore::Current().UserId();
}

std::string GetStoreKey(std::string_view key, StoreScope scope) {
    return scope == StoreScope::User ? fmt::format("{}:{}", GetUserId(), key) : std::string(key);
}

void ReadStore(std::string_view key, StoreScope scope, const JsonReader& read) {
    SaveStore::Current().Read(GetStoreKey(key, scope), read);
}

void WriteStore(std::string_view key, StoreScope scope, std::string_view json) {
    SaveStore::Current().Write(GetStoreKey(key, scope), Encode(json));
}

void WriteStoreLater(std::string_view key, StoreScope scope, JsonMaker makeJson) {
    SaveStore::Current().WriteLater(GetStoreKey(key, scope), std::move(makeJson));
}

void PutStoreAside(std::string_view key, StoreScope scope, const std::vector<DroppedElement>& dropped) {
    SaveStore::Current().PutEntriesAside(GetStoreKey(key, scope), dropped);
}

bool GetFlag(std::string_view key, StoreScope scope) {
    return GetStoreOr(key, false, scope);
}

bool IsStored(std::string_view key, StoreScope scope) {
    return SaveStore::Current().Has(GetStoreKey(key, scope));
}

void DropPendingSaves() {
    SaveStore::Current().DropPending();
}

bool FlushStore() {
    return Engine::Current().Service<PreferenceStore>().Flush();
}

void SaveStoreKey(std::string_view fullKey) {
    SaveStore::Current().NoteKey(fullKey);
}

void RestoreStoreEntry(std::string_view fullKey, std::string storedText) {
    SaveStore::Current().Write(std::string(fullKey), std::move(storedText));
}

StoreMap GetUserGameData() {
    return SaveStore::Current().Collect();
}

}  // namespace Util
}  // namespace kelmora
