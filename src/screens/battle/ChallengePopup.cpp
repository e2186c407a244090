/*
 * Fills the popup from the player's progress and ChallengeDesign, poses two fighters in the banner
 * and binds the buttons. The start button goes through EnterLadder, which checks the formation and
 * looks up the enemies.
 */
#include "screens/battle/ChallengePopup.h"

#include <fmt/format.h>

#include "game/battle/ladders/ChallengeDesign.h"
#include "screens/battle/BattleEntry.h"
#include "screens/shell/avatar/AvatarController.h"

namespace kelmora {
namespace {

constexpr const char* kHelp =
    "1. 连续挑战<color=green>10</color>波敌人\n"
    "2. 每波结束可选择一个状态带入下一场战斗\n"
    "3. 击败所有敌人将获得胜利\n";

}  // namespace

void ChallengePopup::Start() {
    // The index counts from zero: a player at index 0 reads "第1关".
    Child("Progress").SetText(fmt::format("第{}关", Player::Current().gameProgress.challengeIndex + 1));
    ShowItems(Child("ResultBox"), ChallengeDesign::GetChallengeInfo().awardList);
    for (const char* fighter : {"HeroLeft", "HeroRight"}) {
        auto& figure = Child(fighter).As<AvatarController>();
        figure.SetAvatar(AvatarBuilder::GetAvatar(Gender::Male, {}));
        figure.HoldWeapon(HeroType::Warrior);
        figure.Play("Battle");
    }
    // Both figures get the same look and weapon; the right one alone is turned, to face its
    // opponent.
    Child("HeroRight").As<AvatarController>().SetFacing(Facing::Left);

    Child("SubmitBtn").OnClick([] { EnterLadder(BattleType::Challenge); });
    Child("HelpBtn").OnClick([] { ShowHelp(kHelp, "轮战千重说明"); });
}

}  // namespace kelmora
