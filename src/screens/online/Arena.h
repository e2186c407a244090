// The arena, "斗神坛": three opponents near the player's integral, the top places of the ranking, the player's own
// integral and rank, the day's tries, and the season's challenge count with its milestones. Each visit starts from a
// fresh ranking; a challenge leaves for the battle, which comes back here.
#pragma once

#include <memory>
#include <vector>

#include "game/online/ArenaSeason.h"
#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class Arena : public ObjectPool {
public:
    static constexpr std::string_view kScene = "Arena";
    static void Build(Node scene);

    static constexpr int kTopPlaces = 3;

private:
    void Start() override;
    ArenaSeason Season() const { return ArenaSeason(Player::Current(), *myBattleArray_); }

    void GetBattleList();
    void SetUp(std::vector<TeamPtr> reply);
    int MyRank() const;
    void Refresh();
    void UpdateView();
    void DrawOpponent(Widget row, const TeamPtr& team);
    void Challenge(const TeamPtr& team);
    void HandleAddTimes();

    void Init();
    void UpdateEndTime();
    Routine TickEndTime();
    void UpdateTimesAward();
    void DrawMilestone(Widget row, const TimesAward& award, float width);
    void ClickMilestone(Widget row, const TimesAward& award);

    void ShowRank();
    void ShowRecord();
    void GetRecordList();
    void OpenDetail(const TeamPtr& team);

    std::shared_ptr<UserBattleArray> myBattleArray_ = std::make_shared<UserBattleArray>();
    std::vector<TeamPtr> battleList_;
    std::vector<TeamPtr> currentList_;
    std::vector<RecordItem> recordList_;
    TeamDetail detail_;
    bool recordLoading_ = false;
    RoutineHandle tick_;
};

}  // namespace kelmora
