#include "game/model/UserBattleArray.h"

#include "game/model/LevelConfig.h"
#include "game/model/SectArts.h"

namespace kelmora {

KELMORA_REGISTER(UserBattleArray);
KELMORA_REGISTER(RecordItem);
KELMORA_REGISTER(TimesAward);

bool UserBattleArray::ParseFormation() {
    HeroTeam team = TryFromJson<HeroTeam>(battleArray).value_or(HeroTeam());
    // NOLINTNEXTLINE(readability-container-size-empty): no seat is taken, whereas an array is never empty
    if (team == HeroTeam()) return false;
    heroList = std::move(team);
    addAttr = SectArts::GetAddition(TryFromJson<Attr>(addition).value_or(Attr()));
    return true;
}

void UserBattleArray::AfterRead() {
    level = LevelConfig::HoldInRange(level);
    power = std::max<std::int64_t>(power, 0);
}

}  // namespace kelmora
