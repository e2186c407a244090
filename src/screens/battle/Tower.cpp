/*
 * Shows a window of floors around the player's own, the highest first, and opens the detail popup
 * for the floor to be fought next. The progress index is that floor's: lower floors are complete,
 * higher ones still closed. The floor's own button and the one in the footer both lead to
 * ShowDetail, which reads the progress at the moment of the click.
 */
#include "screens/battle/Tower.h"

#include "engine/ui/ScrollView.h"
#include "game/battle/ladders/TowerDesign.h"
#include "screens/battle/MilestonePopup.h"
#include "screens/battle/StageDetailPopup.h"
#include "screens/battle/Trial.h"
#include "screens/shell/RedPointSystem.h"

namespace kelmora {
namespace {

constexpr int kFloorsShown = 6;
constexpr int kFloorsBelow = 2;

constexpr const char* kHelp =
    "1. 通天塔共480层\n"
    "2. 每通过1层可获得奖励\n"
    "3. 每通过20层可获得一次阶段奖励\n";

void ShowDetail() {
    // The popup is filled after it has been opened; its Start reads these fields later.
    auto& popup = OpenPopup<StageDetailPopup>();
    popup.ladder = BattleType::Tower;
    popup.title = TowerDesign::GetFloorName(Player::Current().gameProgress.towerIndex);
    popup.scenery = "Tower/Hall";
    popup.heroList = TowerDesign::GetBattleArray();
    popup.awardList = TowerDesign::GetTowerInfo().awardList;
}

}  // namespace

void Tower::Start() {
    ShowFloors();
    Child("Footer/CombatBtn").OnClick(ShowDetail);
    Child("AwardBtn").OnClick([] { OpenPopup<TowerAwardPopup>(); });
    Child("HelpBtn").OnClick([] { ShowHelp(kHelp, "通天塔说明"); });
    LinkToScene(Child("BackBtn"), std::string(Trial::kScene));
    Player::Current().System<RedPointSystem>().Init();
}

void Tower::ShowFloors() {
    const int current = Player::Current().gameProgress.towerIndex;
    // Stops at the ground: index 10 shows floors 8 to 13, index 1 shows 0 to 5.
    const int lowest = std::max(current - kFloorsBelow, 0);
    const Widget wrapper = Child("TowerWrapper");

    RemoveAllObj(wrapper);
    // Counts down, because the column is filled from the top and the highest floor belongs there.
    for (int floor = lowest + kFloorsShown - 1; floor >= lowest; --floor) {
        const Widget row = GetObj(wrapper);
        row["Level"].SetText(TowerDesign::GetFloorName(floor));
        row["Animate"].Show(floor >= current);
        row["Complete"].Show(floor < current);
        // The rows come from a pool, so each flag is set both ways and not just switched on.
        row["CombatBtn"].Show(floor == current).OnClick(ShowDetail);
        row.SetSelected(floor == current);
    }
    // Comes last, when the rows that make up the scrolled content are in place.
    Self().As<ScrollView>().SetNormalizedPosition(1);
}

}  // namespace kelmora
