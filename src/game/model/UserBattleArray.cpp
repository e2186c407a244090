#include "game/model/UserBattleArray.h"

#include "engine/core/Json.h"
#include "game/model/LevelConfig.h"
#include "game/model/SectArts.h"

namespace kelmora {

KELMORA_REGISTER(UserBattleArray);
KELMORA_REGISTER(RecordItem);
KELMORA_REGISTER(TimesAward);

namespace {

// The slots of a formation text, all empty for a player who placed nobody; none when the text is no formation.
std::optional<HeroTeam> ReadFormation(std::string_view text) {
    try {
        const JsonDocument document(text);
        if (document.Root().IsNull()) return std::nullopt;
        HeroTeam team;
        ReadJson(document.Root(), team);
        return team;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

bool UserBattleArray::ParseFormation() {
    std::optional<HeroTeam> team = ReadFormation(battleArray);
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
