/*
 * Fills in a listed team's formation on demand and hands the team on once it can be read.
 * GetBattleDetail asks the server only for a team whose battleArray is empty, and both ways end in
 * Complete, which passes the team or shows a toast.
 */
#include "game/online/TeamDetail.h"

#include <fmt/format.h>

#include "game/foundation/HttpUtil.h"
#include "game/model/Player.h"

namespace kelmora {
namespace {

// A team of nobody reads too; only a text that is no formation is refused.
bool Complete(UserBattleArray& team) {
    // A heroList that already holds someone is not parsed again.
    if (HasFormation(team.heroList) || team.ParseFormation()) return true;
    Player::Current().notices.ShowMsg(TeamDetail::kUnreadableText);
    return false;
}

}  // namespace

bool HasFormation(const HeroTeam& team) {
    return std::ranges::any_of(team, [](const auto& hero) { return hero != nullptr; });
}

Outcome<void> TeamDetail::CanFight(const UserBattleArray& team) {
    if (!HasFormation(team.heroList)) return Refusal{std::string(kNobodyText)};
    return {};
}

void TeamDetail::GetBattleDetail(Component& owner, const TeamPtr& team, std::function<void(const TeamPtr&)> ready) {
    if (!team->battleArray.empty()) {
        if (Complete(*team)) ready(team);
        return;
    }
    if (loading_) return;
    loading_ = true;
    HttpUtil::Get<TeamPtr>(
        owner, fmt::format("/userBattleArray/getDetail?userId={}", team->userId),
        [this, team, ready = std::move(ready)](const TeamPtr& reply) {
            // Cleared before `ready` runs, so that `ready` may itself ask for another team.
            loading_ = false;
            if (reply) {
                team->battleArray = reply->battleArray;
                team->addition = reply->addition;
            }
            if (Complete(*team)) ready(team);
        },
        [this](const HttpFailure&) { loading_ = false; });
}

}  // namespace kelmora
