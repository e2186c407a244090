/*
 * Carries out the player's orders for one gathering skill. Tasks are created and ended here but
 * live in LiveSkillTask, and the lists read from it are copies, so changes go through AddTask and
 * RemoveTask. Assigning several heroes ranks them and passes each to ExecTask, which holds the
 * rules on tiers and places. The speed-up rolls extra payments from the running tasks under a
 * daily limit, and a skill book feeds the same experience counter directly.
 */
#include "game/economy/Gathering.h"

#include <algorithm>

#include "game/model/Goods.h"
#include "game/model/RawMaterial.h"

namespace kelmora {
namespace {

constexpr int kSpeedUpsPerDay = 5;
// 3600 / 600 makes 6 payments for each task.
constexpr int kPaymentsPerSpeedUp = Gathering::kAdIncomeInterval / LiveSkillTask::kIncomeInterval;
constexpr float kFavouredAddition = 0.2f;
constexpr float kAdditionPerQuality = 0.05f;

using Heroes = std::vector<std::shared_ptr<HeroInfo>>;

// Each merit is worked out once, because a hero's power is dear.
template <class Merit>
Heroes FavouredFirst(const Gathering& gathering, const Heroes& heroes, Merit merit) {
    struct Ranked {
        std::pair<bool, int> rank;
        std::shared_ptr<HeroInfo> hero;
    };
    std::vector<Ranked> ranked;
    // Pairs compare their first member first, so a favoured hero outranks any other however great
    // the merit.
    for (const auto& hero : heroes) ranked.push_back({{gathering.IsFavoured(*hero), std::invoke(merit, *hero)}, hero});
    // Stable, so heroes of equal rank keep their order in the roster.
    std::ranges::stable_sort(ranked, std::greater(), &Ranked::rank);

    Heroes ordered;
    std::ranges::transform(ranked, std::back_inserter(ordered), &Ranked::hero);
    return ordered;
}

void RedrawBadgeOf(const Player& player, LiveSkillType type) {
    // The skill's enum index selects the badge, so this order has to follow LiveSkillType. An
    // index past the fifth entry makes at() throw.
    constexpr auto kBadges = std::to_array({RedPointType::Woodcutting, RedPointType::Hunting, RedPointType::Mining,
                                            RedPointType::Fishing, RedPointType::Herbalism});
    player.notices.RedrawBadge(kBadges.at(EnumIndex(type)));
}

}  // namespace

GatheringTasks Gathering::TasksAt(int tier) const {
    GatheringTasks tasks = Tasks();
    std::erase_if(tasks, [tier](const GatheringTaskPtr& task) { return task->liveSkillLevel != tier; });
    return tasks;
}

int Gathering::UsualTier() const {
    const GatheringTasks tasks = Tasks();
    return tasks.empty() ? GetLiveSkill().level.GetValue() : tasks.front()->liveSkillLevel;
}

ItemList Gathering::Yields(int tier) const {
    const auto [main, second] = GatheringTables::GetRawMaterials(type_, tier);
    return {BuildItem(*main), BuildItem(*second), BuildItem(RawMaterialCatalogue::Get(RawMaterialType::CraftingGold)),
            BuildItem(RawMaterialCatalogue::Get(RawMaterialType::CraftingRed))};
}

bool Gathering::IsFavoured(const HeroInfo& hero) const {
    return hero.fiveElement == FiveElement::All || GatheringTables::FavouredSkill(hero.fiveElement) == type_;
}

float Gathering::AdditionOf(const HeroInfo& hero) const {
    // A favoured hero of quality 4 brings 0.2 + 0.05 * 4 = 0.4 more; one who is not favoured
    // brings nothing extra.
    return IsFavoured(hero) ? kFavouredAddition + kAdditionPerQuality * static_cast<float>(hero.quality) : 0;
}

Heroes Gathering::Candidates() const {
    return FavouredFirst(*this, player_.myHero.list, &HeroInfo::Power);
}

Outcome<void> Gathering::ExecTask(const HeroInfo& hero, int tier) const {
    const GatheringTaskPtr former = System().TaskOfHero(hero.id);
    const bool worksHere = former && former->liveSkillType == type_;
    // A hero who already works at this skill gives up a place by moving, so the limit is not
    // checked: with four tasks running, one of them can still go from tier 1 to tier 2. Asking for
    // the tier the hero already has is refused.
    if (!IsUnlocked(tier) || (worksHere ? former->liveSkillLevel == tier : IsFull())) return Refusal{};
    // The old task ends only after the checks, so a refused order leaves the hero at work.
    if (former) Stop({former});

    const auto task = std::make_shared<LiveSkillTaskItem>();
    task->heroId = hero.id;
    task->liveSkillType = type_;
    task->liveSkillLevel = tier;
    // The share is worked out once and kept in the task; each payment reads the stored figure, not
    // the hero.
    task->addition = AdditionOf(hero);
    System().AddTask(task);
    RedrawBadgeOf(player_, type_);
    return {};
}

Outcome<void> Gathering::AssignAll(int tier) const {
    Heroes idle = player_.myHero.list;
    std::erase_if(idle, [this](const auto& hero) { return System().TaskOfHero(hero->id) != nullptr; });
    if (idle.empty()) return Refusal{"没有空闲的弟子"};

    for (const auto& hero : FavouredFirst(*this, idle, &HeroInfo::quality)) {
        // An idle hero is refused only for a locked tier or a lack of places, and both would stop
        // the rest as well.
        if (!ExecTask(*hero, tier)) break;
    }
    return {};
}

void Gathering::Stop(const GatheringTasks& tasks) const {
    for (const GatheringTaskPtr& task : tasks) {
        // RemoveTask erases from the system's own list, so the list walked here must be a separate
        // one, such as Tasks or TasksAt returns.
        System().RemoveTask(task);
        RedrawBadgeOf(player_, task->liveSkillType);
    }
}

RefreshData Gathering::SpeedUpsToday() const {
    // The skill's name is part of the key, which gives each skill its own daily count. Renaming
    // the enum value would start a new one.
    return RefreshData::Get(fmt::format("LiveSkillRefreshData{}", EnumName(type_)), kSpeedUpsPerDay);
}

Outcome<void> Gathering::CanSpeedUp() const {
    if (SpeedUpsToday().IsUsedUp()) return Refusal{"今日加速次数已用完"};
    return {};
}

void Gathering::SpeedUp() const {
    const GatheringTasks tasks = Tasks();
    RefreshData today = SpeedUpsToday();
    // With nobody at work nothing is paid and no use is counted.
    if (tasks.empty() || today.IsUsedUp()) return;

    ItemList income;
    for (const GatheringTaskPtr& task : tasks) LiveSkillTask::MergeIncomes(income, *task, kPaymentsPerSpeedUp);
    player_.Grant(income);
    // One point for each payment, as in the regular income: three tasks give 3 * 6 = 18.
    LiveSkillUtil::Upgrade(GetLiveSkill(), static_cast<int>(tasks.size()) * kPaymentsPerSpeedUp);
    today.CountOne();

    player_.notices.RedrawBadge(RedPointType::Crafting);
    player_.notices.RedrawBadge(RedPointType::Alchemy);
}

Outcome<void> StudySkillExpBook(Player& player, LiveSkillType type) {
    const ItemPtr stack = player.myInventory.Get(SkillExpBook::kClass.name);
    const auto book = stack ? stack->GetDetail<SkillExpBook>() : nullptr;
    if (!book) return Refusal{"天工开物不足"};

    LiveSkill& skill = LiveSkillUtil::GetLiveSkill(type);
    // At the top level a book is still accepted until the experience bar is full too.
    if (skill.level >= LiveSkillUtil::kMaxLevel && skill.exp >= LiveSkillUtil::GetMaxExp(skill.level)) {
        return Refusal{"已经满级了"};
    }

    // Every refusal lies above this line, so no book is used up without effect.
    player.myInventory.Remove(stack->id);
    LiveSkillUtil::Upgrade(skill, book->value);
    player.refreshEvent.Raise();
    return {};
}

}  // namespace kelmora
