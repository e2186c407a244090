/*
 * Loads and saves the player's progress under a single key, which Init and Store must share to
 * meet.
 */
#include "game/model/GameProgress.h"

#include "game/foundation/UtilStore.h"

namespace kelmora {
namespace {

constexpr std::string_view kStoreKey = "gameProgress";

}  // namespace

KELMORA_REGISTER(GameProgress);

GameProgress GameProgress::Init() {
    return Util::GetStoreOr<GameProgress>(kStoreKey);
}

void GameProgress::Store() const {
    Util::SetStore(kStoreKey, *this);
}

}  // namespace kelmora
