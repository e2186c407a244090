/*
 * Decides for each badge whether something is waiting for the player. The call operator answers
 * Chat from the unread counter and sends every other type to its entry in kRules, which asks the
 * bag, the heroes, the day's records or one of the player's systems. Nothing is cached between
 * calls, so the answer follows the state at that moment. Where a rule looks for a system with
 * FindSystem and gets none, nothing is waiting.
 */
#include "game/goals/BadgeRules.h"

#include <algorithm>
#include <array>
#include <limits>

#include "game/battle/ladders/StageDesign.h"
#include "game/battle/ladders/TowerDesign.h"
#include "game/economy/EntrustBoard.h"
#include "game/economy/InvadeSystem.h"
#include "game/economy/LiveSkillTask.h"
#include "game/economy/Market.h"
#include "game/economy/MoneyTree.h"
#include "game/economy/SectHall.h"
#include "game/economy/Travel.h"
#include "game/economy/Welfare.h"
#include "game/goals/AchievementSystem.h"
#include "game/model/CombatLimits.h"
#include "game/model/Formula.h"
#include "game/model/Goods.h"
#include "game/model/LiveSkill.h"
#include "game/online/Email.h"
#include "game/online/Mailbox.h"

namespace kelmora {
namespace {

// The limits with which a badge creates the day's record when it is the first to ask.
constexpr int kArenaTriesPerDay = 5;
constexpr int kMoneyTreeShakesPerDay = 10'000;
constexpr int kCraftingLevels = 7;
constexpr int kAlchemyLevels = 3;

using Rule = bool (*)(const BadgeRules&, Player&);

bool HasEntryOf(const Player& player, const RecordClass& kind) {
    // Classes are compared by the address of their record. The rule asks only whether an entry
    // exists, not how many it holds.
    return std::ranges::any_of(player.myInventory.list, [&kind](const ItemPtr& item) { return item->Type() == &kind; });
}

bool IsMakeable(const Player& player, const BaseFormula& formula) {
    // The scarcest material sets the number of makes: with 10 of one where 3 are needed and 3 of
    // another where 2 are needed, the quotients are 3 and 1, so one make is possible. A line that
    // needs 0 counts as no makes, which also avoids dividing by zero. An empty formula would leave
    // the starting maximum in place, so it is ruled out separately.
    int makes = std::numeric_limits<int>::max();
    for (const FormulaItem& line : formula.formulaItems)
        makes = std::min(makes, line.num > 0 ? player.myInventory.Count(line.rawMaterialId) / line.num : 0);
    return !formula.formulaItems.empty() && makes >= 1;
}

bool IsAnyMailOpen(const Player& player) {
    const Email* const mailbox = player.FindSystem<Email>();
    return mailbox && std::ranges::any_of(mailbox->list, [](const auto& mail) { return Mailbox::IsOpen(*mail); });
}

bool IsTravelWaiting(Player& player) {
    const TravelTasks trips = Travel(player).Tasks();
    // A trip that is due lights the badge whatever else holds. Otherwise there must be both a use
    // left in the refresh record and room for another trip.
    if (std::ranges::any_of(trips, &TravelTask::IsDue)) return true;
    return !Travel::GetRefreshData().IsUsedUp() && std::ssize(trips) < Travel::kMaxNum;
}

bool IsFormationShort(const Player& player) {
    const HeroTeam team = player.myHero.GetBattleArray();
    // A roster smaller than the team could not fill every place, and the badge would stay on with
    // nothing the player could do in the formation.
    return std::ssize(player.myHero.list) >= kTeamSize && std::ranges::find(team, nullptr) != team.end();
}

template <LiveSkillType Skill>
bool Gathering(const BadgeRules& rules, Player& /*player*/) {
    // Binds the skill at compile time, because a Rule is a plain function pointer and cannot carry
    // it.
    return rules.IsGatheringWaiting(Skill);
}

// In the order of RedPointType.
constexpr auto kRules = std::to_array<Rule>({
    [](const BadgeRules&, Player&) { return Welfare::HasUnclaimed(); },
    nullptr,  // Chat, which also counts, is answered apart
    [](const BadgeRules&, Player& player) { return IsAnyMailOpen(player); },
    [](const BadgeRules& rules, Player&) { return rules.CanCraftAny(LiveSkillType::Crafting); },
    [](const BadgeRules& rules, Player&) { return rules.CanCraftAny(LiveSkillType::Alchemy); },
    [](const BadgeRules&, Player& player) { return HasEntryOf(player, RecruitTicket::kClass); },
    [](const BadgeRules&, Player& player) { return HasEntryOf(player, LibraryTicket::kClass); },
    [](const BadgeRules&, Player&) { return !Market::GetRefreshData().IsUsedUp(); },
    [](const BadgeRules&, Player&) {
        // Only the donation in fairy stones counts, as the one that every player can afford.
        return !SectHall::TodaysDonations(SectHall::kFairyStoneDonation).IsUsedUp() || EntrustBoard::HasUnfinished();
    },
    [](const BadgeRules&, Player& player) {
        // The system may exist without an invasion; only a filled invadeInfo counts.
        const auto* const invasions = player.FindSystem<InvadeSystem>();
        return invasions && invasions->invadeInfo.has_value();
    },
    [](const BadgeRules&, Player& player) {
        // Building the list measures every achievement and also stores the claim list, so this
        // rule costs more than most of its neighbours.
        return std::ranges::any_of(AchievementSystem::GetAchievementList(player), &AchievementInfo::IsClaimable);
    },
    Gathering<LiveSkillType::Woodcutting>,
    Gathering<LiveSkillType::Hunting>,
    Gathering<LiveSkillType::Mining>,
    Gathering<LiveSkillType::Fishing>,
    Gathering<LiveSkillType::Herbalism>,
    [](const BadgeRules&, Player&) { return !RefreshData::Get("ArenaBattleTimes", kArenaTriesPerDay).IsUsedUp(); },
    [](const BadgeRules&, Player& player) { return IsTravelWaiting(player); },
    [](const BadgeRules&, Player& player) { return TowerDesign::kMilestones.HasAwardWaiting(player); },
    [](const BadgeRules&, Player& player) { return IsFormationShort(player); },
    [](const BadgeRules&, Player& player) { return StageDesign::kMilestones.HasAwardWaiting(player); },
    [](const BadgeRules&, Player& player) { return player.myAsset.GetEnergy() >= BadgeRules::kStageBatchEnergy; },
    [](const BadgeRules&, Player& player) { return HasEntryOf(player, EnergyElixir::kClass); },
    [](const BadgeRules&, Player&) { return !MoneyTree::TodaysFreeShakes(kMoneyTreeShakesPerDay).IsUsedUp(); },
});
// The array takes its size from the list above, so a new badge type without a rule fails to build.
// The order is not checked: two swapped rules would compile and light each other's badges.
static_assert(kRules.size() == kEnumCount<RedPointType>);

}  // namespace

RedPoint BadgeRules::operator()(RedPointType type) const {
    // Must come before the table lookup, since the entry for Chat is null and calling it would
    // crash.
    if (type == RedPointType::Chat) {
        // An empty std::function throws when called, so a missing counter is read as 0.
        const int unread = unreadChats_ ? unreadChats_() : 0;
        return {.remindFlag = unread > 0, .unreadCount = unread};
    }
    return {.remindFlag = kRules[EnumIndex(type)](*this, player_)};
}

bool BadgeRules::CanCraftAny(LiveSkillType workshop) const {
    // Every workshop other than Crafting is answered with the elixir recipes below.
    if (workshop == LiveSkillType::Crafting) {
        for (const EquipmentType kind : kEnumValues<EquipmentType>) {
            for (int level = 1; level <= kCraftingLevels; ++level) {
                // Stops at the first recipe that can be made; only when none can are all kinds and
                // levels tried.
                if (IsMakeable(player_, FormulaUtil::GetFormula(kind, level))) return true;
            }
        }
        return false;
    }
    for (const ElixirType kind : kEnumValues<ElixirType>) {
        for (int level = 1; level <= kAlchemyLevels; ++level) {
            if (IsMakeable(player_, FormulaUtil::GetFormula(kind, level))) return true;
        }
    }
    return false;
}

// A task below the skill's level could gather better, and an idle hero could start one.
bool BadgeRules::IsGatheringWaiting(LiveSkillType skill) const {
    const auto* const gathering = player_.FindSystem<LiveSkillTask>();
    if (!gathering) return false;
    const GatheringTasks tasks = gathering->TasksOf(skill);
    const int level = LiveSkillUtil::GetLiveSkill(skill).level;
    // With the skill at level 5, a task still running at level 4 is enough, even when all places
    // are taken.
    if (std::ranges::any_of(tasks, [level](const auto& task) { return task->liveSkillLevel < level; })) return true;
    // With the limit of tasks already running, an idle hero could not be sent, so the roster is
    // not searched. TaskOfHero asks by hero and not by skill.
    return std::ssize(tasks) < kTasksPerSkill &&
           std::ranges::any_of(player_.myHero.list,
                               [gathering](const auto& hero) { return !gathering->TaskOfHero(hero->id); });
}

}  // namespace kelmora
