#include "game/model/UserBattleArray.h"

#include "game/model/LevelConfig.h"
#include "game/model/SectArts.h"

namespace kelmora {

KELMORA_REGISTER(UserBattleArray);
KELMORA_REGISTER(RecordItem);
KELMORA_REGISTER(TimesAward);

bool UserBattleArray::ParseFormation() {
    // All slots empty for a player who placed nobody; none when the text is no formation, or null.
    std::optional<HeroTeam> team = TryFromJson<std::optional<HeroTeam>>(battleArray).value_or(std::nullopt);
    if (!team) return false;
    heroList = *std::move(team);
    addAttr = SectArts::GetAddition(TryFromJson<Attr>(addition).value_or(Attr()));
    return true;
}

void UserBattleArray::AfterRead() {
    level = LevelConfig::HoldInRange(level);
    power = std::max<std::int64_t>(power, 0);
}

}  // namespace kelmora
