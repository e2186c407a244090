#include "screens/battle/combat/TeamInfo.h"

#include "game/battle/Battle.h"
#include "screens/shell/avatar/AvatarController.h"

namespace kelmora {
namespace {

void ShowSide(Widget side, std::string teamName, const Avatar& avatar) {
    side["TeamName"].SetText(std::move(teamName));  // a plain label: another player's name shows as typed
    side.As<AvatarController>().SetAvatar(avatar);
}

}  // namespace

void UpdateTeamInfo(Widget parent, const Battle& battle) {
    // A damaged save may have lost its leader: the side then goes without a name and with the plain look.
    const auto leader = Player::Current().myHero.Leader();
    ShowSide(parent["Left"], leader ? leader->name : std::string(), leader ? leader->avatar : Avatar());
    ShowSide(parent["Right"], battle.GetEnemyTeamName(), battle.GetEnemyAvatar());
}

}  // namespace kelmora
