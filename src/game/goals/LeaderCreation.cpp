/*
 * Prepares the player's own hero for editing and installs it once the server has accepted it.
 * Draft hands out a hero to shape, CheckNickname judges the name, and Submit posts the account and
 * changes local state only in its success callback. Submit does not check the name itself, so the
 * caller does that first.
 */
#include "game/goals/LeaderCreation.h"

#include "game/foundation/StopWords.h"
#include "game/foundation/UtilStore.h"
#include "game/model/HeroBuilder.h"

namespace kelmora::LeaderCreation {
namespace {

// How the store platform names an account that has not chosen a name.
constexpr std::string_view kAnonymousPrefix = "手机用户";

void Install(MyHero& roster, std::shared_ptr<HeroInfo> leader) {
    const auto existing = roster.Leader();
    if (!existing) return roster.Add(std::move(leader));

    // Only the look, the name and the gender are taken over; whatever else the existing leader has
    // stays. The fields are changed in place, so the roster must be stored explicitly.
    existing->avatar = leader->avatar;
    existing->name = leader->name;
    existing->gender = leader->gender;
    roster.Store();
}

}  // namespace

std::shared_ptr<HeroInfo> Draft(const Player& player) {
    // A copy, so that edits which are never submitted leave the roster alone.
    auto leader = DeepCopy(player.myHero.Leader());
    if (!leader) {
        leader = HeroBuilder::StartingLeader();
        leader->gender = Gender::Male;
        leader->avatar = Avatar(Gender::Male);
    }

    const std::string nickName = Util::GetUserInfo().nickName;
    // A chosen account name wins even over the name of an existing leader. A generated one is used
    // only if the name is still empty, and it depends on the gender, which is set by then.
    if (!nickName.empty() && !nickName.starts_with(kAnonymousPrefix)) leader->name = nickName;
    if (leader->name.empty()) leader->name = HeroBuilder::BuildHeroName(leader->gender);
    return leader;
}

Outcome<void> CheckNickname(std::string_view nickname) {
    if (nickname.empty()) return Refusal{"请输入昵称"};
    if (StopWords::Packaged().Forbid(nickname)) return Refusal{"昵称包敏感字符，请重新输入"};
    return {};
}

void Submit(Component& owner, Player& player, std::shared_ptr<HeroInfo> leader, std::function<void()> created,
            HttpUtil::Fail failed) {
    // The view goes on editing its own while the server is being asked.
    leader = DeepCopy(leader);
    // Must precede ToString(), so that the avatar sent carries the new name.
    leader->avatar.heroName = leader->name;

    UserInfo account = Util::GetUserInfo();
    account.avatar = leader->avatar.ToString();
    account.nickName = leader->name;

    // The hero and the account are captured by value, but the player by reference, so the player
    // must still exist when the answer arrives.
    const auto accepted = [&player, leader, account, created = std::move(created)](NoData) {
        Install(player.myHero, leader);
        Util::SetStore(StoreKey::kUserInfo, account, StoreScope::Global);
        Util::SetStore(StoreKey::kGuideFlag, true);
        // Called last, when the hero, the account and the guide flag are all in place.
        created();
    };
    HttpUtil::Post<NoData>(owner, "/user/updateById", account, accepted, std::move(failed));
}

}  // namespace kelmora::LeaderCreation
