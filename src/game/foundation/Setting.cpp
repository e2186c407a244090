#include "game/foundation/Setting.h"

#include <algorithm>

#include "game/foundation/UtilStore.h"

namespace kelmora {
namespace {

constexpr std::string_view kStoreKey = "settingData";

}  // namespace

Setting Setting::Load() {
    return Util::GetStoreOr<Setting>(kStoreKey);
}

void Setting::Store() const {
    Util::SetStore(kStoreKey, *this);
}

void Setting::AfterRead() {
    musicVolume = std::clamp(musicVolume, 0.0f, 1.0f);
    soundEffectVolume = std::clamp(soundEffectVolume, 0.0f, 1.0f);
}

}  // namespace kelmora
