/*
 * Lists the milestones still to be claimed and redraws the list after each claim. The subclasses
 * merely supply a milestone table and a function that names a level; the base reads progress,
 * draws the rows and hands out the awards through that table.
 */
#include "screens/battle/MilestonePopup.h"

#include <fmt/format.h>

#include "game/battle/ladders/StageDesign.h"
#include "game/battle/ladders/TowerDesign.h"

namespace kelmora {

StageAwardPopup::StageAwardPopup() : MilestonePopup(StageDesign::kMilestones, StageDesign::GetStageName) {}

TowerAwardPopup::TowerAwardPopup() : MilestonePopup(TowerDesign::kMilestones, TowerDesign::GetFloorName) {}

void MilestonePopup::Init() {
    std::vector<Milestone> waiting = milestones_.List();
    // Drops what has been received from a copy; the table itself stays as it is.
    std::erase_if(waiting, [](const Milestone& milestone) { return milestone.receiveFlag; });

    Child("Empty").Show(waiting.empty());
    ShowRows(Child("StageWrapper"), waiting, [this](Widget row, const Milestone& shown) { DrawRow(row, shown); });
}

void MilestonePopup::DrawRow(Widget row, const Milestone& milestone) {
    const Player& player = Player::Current();
    const int index = milestone.index;
    // `levelsBeaten` is a pointer to a member of gameProgress, which lets one popup serve both the
    // stages and the tower.
    const int beaten = player.gameProgress.*milestones_.levelsBeaten;
    const bool reached = milestones_.IsReached(player, index);

    // The index counts from zero, hence the + 1: index 19 with 7 levels beaten shows (7/20) in
    // red.
    row["Title"].SetText(fmt::format("通关{}  <color={}>({}/{})</color>", levelName_(index),
                                     reached ? "#00A400" : "red", beaten, index + 1));
    ShowItems(row["AwardWrapper"], milestone.awardList);
    row["CloseBtn"].Show(!reached).OnClick([this] { Dismiss(); });
    // The handler keeps the index and not the milestone, because `milestone` refers to Init's
    // local list, which is gone by the time of a click. Init runs again only if Receive succeeds.
    row["ReceiveBtn"].Show(reached).OnClick([this, index] {
        if (milestones_.Receive(Player::Current(), index)) Init();
    });
}

}  // namespace kelmora
