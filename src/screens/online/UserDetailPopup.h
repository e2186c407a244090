// Another player's published team: the leader's look, name, level and power, and the five heroes where they stand,
// each of which opens its detail. A player may challenge anyone else who placed a formation to a friendly duel from
// here.
#pragma once

#include "game/online/TeamDetail.h"
#include "screens/shell/kit/View.h"

namespace kelmora {

class UserDetailPopup : public View {
public:
    static constexpr std::string_view kTemplate = "UserDetailPopup";
    static void Build(Node root);

    // Before the view's first frame; the team has its formation.
    void SetUserBattleArray(TeamPtr team) { userBattleArray_ = std::move(team); }

private:
    void Start() override;
    void Init();
    void DrawSlot(Widget slot, const std::shared_ptr<HeroInfo>& hero) const;
    void StartDuel() const;

    TeamPtr userBattleArray_;
};

}  // namespace kelmora
