/*
 * Formats a published team's name and power, fills a list row with them, and leads from a row to
 * the player detail. The popup opens in the callback of GetBattleDetail, so it receives the
 * completed team.
 */
#include "screens/online/TeamRows.h"

#include <fmt/format.h>

#include "engine/ui/RichText.h"
#include "game/foundation/UtilText.h"
#include "screens/online/UserDetailPopup.h"
#include "screens/shell/avatar/AvatarController.h"

namespace kelmora {

std::string NameLine(const UserBattleArray& team) {
    // The nickname alone is escaped; the colour tag around the level must still work as markup.
    return fmt::format("{} <color=#00A400>{}级</color>", RichText::Escape(team.nickName), team.level);
}

std::string PowerLine(const UserBattleArray& team) {
    return "战力 " + Util::FormatNum(static_cast<float>(team.power));
}

void DrawTeam(Widget row, const UserBattleArray& team) {
    row["AvatarRound"].As<AvatarController>().SetAvatar(Avatar::Parse(team.avatar));
    row["Name"].SetText(NameLine(team));
    row["Power"].SetText(PowerLine(team));
}

void OpenUserDetail(TeamDetail& detail, Component& owner, const TeamPtr& team) {
    detail.GetBattleDetail(owner, team,
                           [](const TeamPtr& complete) { OpenPopup<UserDetailPopup>().SetUserBattleArray(complete); });
}

}  // namespace kelmora
