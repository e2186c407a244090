// A running engine with an empty save that lives in memory.
#pragma once

#include <string>
#include <string_view>

#include "engine/io/PreferenceStore.h"
#include "game/foundation/Util.h"
#include "support/engine/EngineFixture.h"

namespace kelmora {

class StoreFixture : public EngineFixture {
protected:
    void SignIn(int userId) { Util::SetStore(StoreKey::kUserInfo, UserInfo{.id = userId}, StoreScope::Global); }

    // The unscrambled text under a key of the current account, without hurrying a deferred save.
    std::string StoredJson(std::string_view key) const {
        return Util::Decode(store.Get(Util::GetStoreKey(key))).value();
    }

    // Plants a text under a key of the current account. Plain JSON will do.
    void PlantText(std::string_view key, std::string text) { store.Set(Util::GetStoreKey(key), std::move(text)); }

    PreferenceStore& store = engine.Install<PreferenceStore>();
};

}  // namespace kelmora
