/*
 * Drives the map screen from the player's stage progress. Start draws the view, wires the buttons
 * and sets the leader wandering in a routine that never ends. UpdateView redraws everything that
 * depends on the stage, while a change of assets refreshes only the batch count. A fight starts
 * with ShowDetail, which fills a popup and leaves the rest to it.
 */
#include "screens/battle/Adventure.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/ui/Tween.h"
#include "game/battle/ladders/Ladders.h"
#include "game/battle/ladders/StageDesign.h"
#include "screens/battle/BattleEntry.h"
#include "screens/battle/MilestonePopup.h"
#include "screens/battle/StageDetailPopup.h"
#include "screens/shell/RedPointSystem.h"
#include "screens/shell/avatar/AvatarController.h"

namespace kelmora {
namespace {

constexpr int kStagesPerDot = 6;

constexpr float kWanderSpeed = 100;
constexpr Vec2 kWanderReach{150, 60};  // from the middle of the open ground
constexpr int kShortestRest = 3;
constexpr int kLongestRest = 7;

std::string MapSprite(int stageIndex) {
    return fmt::format("Map/{}", StageDesign::GetMap(stageIndex));
}

// The formation is checked before enemies are asked for, and the popup opens only when both steps
// succeed, so `*enemies` always holds a value below.
void ShowDetail() {
    if (!CheckFormation()) return;
    const auto enemies = Ladders::NextEnemies(BattleType::Stage);
    if (!Report(enemies)) return;

    auto& popup = OpenPopup<StageDetailPopup>();
    popup.title = StageDesign::GetStageName();
    popup.scenery = MapSprite(Player::Current().gameProgress.stageIndex);
    popup.heroList = *enemies;
    popup.awardList = StageDesign::GetStageInfo().awardList;
    popup.ladder = BattleType::Stage;
}

}  // namespace

void Adventure::Start() {
    Player& player = Player::Current();
    UpdateView();
    BuildStageJumps();
    StartRoutine(RandomMove());

    Child("Combat").OnClick(ShowDetail);
    Child("Award").OnClick([] { OpenPopup<StageAwardPopup>(); });
    Child("Batch").OnClick([] { Report(StageDesign::HandleBatch(Player::Current())); });
    player.myAssetEvent.Subscribe(*this, [this] { UpdateBatch(); });
    player.System<RedPointSystem>().Init();
}

// A shortcut to the end of each map but the last, for trying them out. The layout keeps it hidden.
void Adventure::BuildStageJumps() {
    const Widget wrapper = Child("StageWrapper");
    RemoveAllObj(wrapper);
    for (int map = 1; map < std::ssize(kStageNames); ++map) {
        GetObj(wrapper).SetText(fmt::format("{}关", map)).OnClick([this, map] {
            // Stage indexes count from 0 across all maps, so the last stage of the first map is
            // kStagesPerMap - 1.
            Player::Current().gameProgress.Set(&GameProgress::stageIndex, map * kStagesPerMap - 1);
            UpdateView();
        });
    }
}

void Adventure::UpdateView() const {
    const Player& player = Player::Current();
    // Held at the last stage, because the progress may run past it.
    const int index = std::min<int>(player.gameProgress.stageIndex, StageDesign::maxIndex - 1);
    const int stage = index % kStagesPerMap;

    Child("Bg").SetSprite(MapSprite(index));
    Child("Thumb").SetSprite(MapSprite(index));
    Child("StageName").SetText(StageDesign::GetStageName(index));
    Child("Progress").SetText(fmt::format("{}/{}", stage + 1, kStagesPerMap));
    if (const auto leader = player.myHero.Leader()) Child("Leader").As<AvatarController>().SetAvatar(leader->avatar);

    // Rounds up, so that stage 0 has the first dot to itself: stages 1 to 6 light dot 1, 7 to 12
    // dot 2, and 19 is the first to light dot 4.
    const int litDot = (stage + kStagesPerDot - 1) / kStagesPerDot;
    for (int dot = 0; dot < kDots; ++dot) Widget(Child("PointBox")->ChildAt(dot))["Active"].Show(dot == litDot);
    UpdateBatch();
}

void Adventure::UpdateBatch() const {
    // Apart from UpdateView because the count also changes with the player's assets, when the rest
    // of the view stays as it is.
    Child("Batch").SetText(fmt::format("扫荡\n{}次", StageDesign::GetBatchCount(Player::Current())));
}

Routine Adventure::RandomMove() {
    const Widget wanderer = Child("HeroWrapper");
    Random& random = IdRandom();
    while (true) {
        co_await Seconds(random.Range(kShortestRest, kLongestRest + 1));

        const Vec2 target = kWanderReach * Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        const Vec2 way = target - wanderer->transform.position;
        wanderer.As<AvatarController>().SetFacing(way.x < 0 ? Facing::Left : Facing::Right);
        // The time follows from the distance, so the pace is constant: 200 units take 2 seconds.
        // The walk is not awaited, so the next rest counts from its start.
        Tween(*wanderer).MoveTo(target, way.Length() / kWanderSpeed, Ease::Linear);
    }
}

}  // namespace kelmora
