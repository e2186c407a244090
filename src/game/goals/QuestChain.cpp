/*
 * Runs the chain of quests: a series of one-time quests, then a cycle that repeats with growing
 * targets. SetCurrentQuest builds the quest for the stored index, and CheckQuest runs its rule
 * from kRules to refresh the progress, the description and the awards. CompleteQuest pays a
 * finished quest and moves on to the next. Since it pays what the last CheckQuest found,
 * CheckQuest has to run after the player's state changes and before the quest is claimed.
 */
#include "game/goals/QuestChain.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/battle/ladders/StageDesign.h"
#include "game/economy/LiveSkillTask.h"
#include "game/economy/SectHall.h"
#include "game/foundation/UtilStore.h"
#include "game/goals/AchievementSystem.h"
#include "game/model/Elixir.h"
#include "game/model/Goods.h"
#include "game/model/LevelConfig.h"
#include "game/model/RawMaterial.h"
#include "game/model/SectArts.h"

namespace kelmora {
namespace {

constexpr int kDefaultFairyStones = 5'000;
constexpr int kDefaultElixirs = 20;
// Quests 0 to 24 give grade 1, 25 to 49 grade 2, and so on up to the highest elixir level.
constexpr int kQuestsPerElixirGrade = 25;
constexpr int kSecondRealmLevel = LevelConfig::levelStep + 1;
constexpr int kTeamLevel = LevelConfig::levelStep;

using Rule = void (*)(QuestChain&, const Player&, QuestItem&);

// A condition that once held stays counted for as long as the quest is current.
void Once(QuestItem& quest, bool holds) {
    // Sets the mark but never clears it, so using up the elixir or taking off the equipment does
    // not undo the quest. The mark lives in the quest item and goes when SetCurrentQuest replaces
    // it.
    if (holds) quest.currentValue = 1;
}

void Award(QuestItem& quest, const InventoryItemDetail& detail, int count) {
    quest.awardList.push_back(BuildItem(detail, count));
}

// A material that the catalogue lacks is left out.
void AwardMaterial(QuestItem& quest, RawMaterialType type, int count) {
    const auto& catalogue = RawMaterialCatalogue::All();
    const auto found = std::ranges::find_if(
        catalogue, [type](const RawMaterial& material) { return material.type == type && material.level == 1; });
    // If the missing material was the quest's only award, the list stays empty and CheckQuest
    // fills in the default awards.
    if (found != catalogue.end()) Award(quest, *found, count);
}

void Replace(std::string& text, std::string_view placeholder, std::string_view by) {
    // Replaces the first occurrence only and leaves a text without the placeholder as it is.
    if (const auto at = text.find(placeholder); at != text.npos) text.replace(at, placeholder.size(), by);
}

// The formation's heroes whose level is at least `level`.
int CountInFormation(const Player& player, int level = 0) {
    const HeroTeam team = player.myHero.GetBattleArray();
    // Empty places are null and are skipped. The default level of 0 is there to count every hero
    // in the formation.
    return static_cast<int>(
        std::ranges::count_if(team, [level](const auto& hero) { return hero && hero->level >= level; }));
}

// A quest whose progress is one of the lifetime counters.
template <auto Counter>
void Count(QuestChain& /*chain*/, const Player& player, QuestItem& quest) {
    // The counter runs over the whole game, so what was done before the quest came up counts as
    // well.
    quest.currentValue = player.gameProgress.*Counter;
}

// The same for a repeating quest, whose target grows from `InitVal` steps with every cycle.
template <int InitVal, auto Counter>
void CountInCycle(QuestChain& chain, const Player& player, QuestItem& quest) {
    chain.SetNextTarget(InitVal);
    Count<Counter>(chain, player, quest);
}

template <class Holds>
bool AnyHero(const Player& player, Holds holds) {
    return std::ranges::any_of(player.myHero.list, [&holds](const auto& hero) { return holds(*hero); });
}

void ReachStage(const Player& player, QuestItem& quest) {
    quest.currentValue = player.gameProgress.stageIndex;
    // Stage names are looked up one below the target: a target of 10 asks for the name at 9. The
    // target must be final before this runs.
    Replace(quest.desc, "[stageName]", StageDesign::GetStageName(quest.targetValue - 1));
}

template <LiveSkillType Skill>
void SendGathering(const Player& player, QuestItem& quest) {
    const auto* const gathering = player.FindSystem<LiveSkillTask>();
    // Counts the tasks present now, so unlike a quest marked by Once the progress can fall again
    // before it is claimed.
    quest.currentValue = gathering ? static_cast<int>(gathering->TasksOf(Skill).size()) : 0;
}

bool HasDonatedToday() {
    // Either kind of donation is enough.
    return SectHall::TodaysDonations(SectHall::kFairyStoneDonation).currentTimes > 0 ||
           SectHall::TodaysDonations(SectHall::kJadeDonation).currentTimes > 0;
}

bool HasRemovableBook(const HeroInfo& hero) {
    // Books that cannot be removed do not count, so one that a hero is bound to does not finish
    // the quest.
    return std::ranges::any_of(hero.skills, [](const auto& book) { return book && book->removable; }) ||
           std::ranges::any_of(hero.talents, [](const auto& book) { return book && book->removable; });
}

// The rules in the order of QuestType.
constexpr auto kRules = std::to_array<Rule>({
    // First
    [](QuestChain&, const Player&, QuestItem& quest) { quest.currentValue = 1; },
    // Upgrade10
    [](QuestChain&, const Player& player, QuestItem& quest) {
        quest.currentValue = player.myHero.LeaderLevel();
        Award(quest, RecruitTicket(), 5);
    },
    // BattleArray1
    [](QuestChain&, const Player& player, QuestItem& quest) { quest.currentValue = CountInFormation(player); },
    // Stage1
    [](QuestChain&, const Player& player, QuestItem& quest) {
        ReachStage(player, quest);
        Award(quest, RecruitTicket(), 5);
    },
    Count<&GameProgress::recruitTimes>,  // Recruit10
    // BattleArray5
    [](QuestChain&, const Player& player, QuestItem& quest) { quest.currentValue = CountInFormation(player); },
    // Mining
    [](QuestChain&, const Player& player, QuestItem& quest) {
        SendGathering<LiveSkillType::Mining>(player, quest);
        AwardMaterial(quest, RawMaterialType::Metal, 50);
    },
    // Woodcutting
    [](QuestChain&, const Player& player, QuestItem& quest) {
        SendGathering<LiveSkillType::Woodcutting>(player, quest);
        AwardMaterial(quest, RawMaterialType::Wood, 50);
    },
    // Crafting
    [](QuestChain&, const Player& player, QuestItem& quest) {
        // Only the bag is searched, and only a piece with an author counts. Once keeps the mark if
        // the piece is worn afterwards.
        Once(quest, std::ranges::any_of(player.myInventory.EquipmentList(),
                                        [](const auto& piece) { return !piece->author.empty(); }));
        Award(quest, EnhancementStone(), 50);
    },
    // EnhancementEquipment
    [](QuestChain&, const Player& player, QuestItem& quest) {
        // The null test is needed here because GetAllEquipment includes the heroes' empty slots.
        Once(quest, std::ranges::any_of(AchievementSystem::GetAllEquipment(player),
                                        [](const auto& piece) { return piece && piece->star >= 1; }));
    },
    // WearEquipment
    [](QuestChain&, const Player& player, QuestItem& quest) {
        Once(quest, AnyHero(player, [](const HeroInfo& hero) {
                 return std::ranges::any_of(hero.equipments, [](const auto& piece) { return piece != nullptr; });
             }));
    },
    // Herbalism
    [](QuestChain&, const Player& player, QuestItem& quest) {
        SendGathering<LiveSkillType::Herbalism>(player, quest);
        AwardMaterial(quest, RawMaterialType::Horn, 30);
        AwardMaterial(quest, RawMaterialType::Herbs, 50);
    },
    // AlchemyAttack
    [](QuestChain&, const Player& player, QuestItem& quest) {
        Once(quest, std::ranges::any_of(player.myInventory.list, [](const ItemPtr& item) {
                 // The detail is tested before its type is read, as the bag also holds things that
                 // are not elixirs.
                 const auto elixir = item->GetDetail<Elixir>();
                 return elixir && elixir->type == ElixirType::Attack;
             }));
    },
    // UseElixir
    [](QuestChain&, const Player& player, QuestItem& quest) {
        Once(quest, AnyHero(player, [](const HeroInfo& hero) {
                 return std::ranges::find(hero.elixirUses, ElixirType::Attack, &ElixirUse::type) !=
                        hero.elixirUses.end();
             }));
        Award(quest, *ElixirBuilder::RandomElixir(ElixirType::Exp, 2), 20);
    },
    // UpgradeAll30
    [](QuestChain&, const Player& player, QuestItem& quest) {
        quest.currentValue = CountInFormation(player, kTeamLevel);
    },
    // Stage10
    [](QuestChain&, const Player& player, QuestItem& quest) {
        ReachStage(player, quest);
        Award(quest, LibraryTicket(), 10);
    },
    Count<&GameProgress::realizeTimes>,  // Library10
    // WearBook
    [](QuestChain&, const Player& player, QuestItem& quest) { Once(quest, AnyHero(player, HasRemovableBook)); },
    Count<&GameProgress::moneyTreeTimes>,  // MoneyTree20
    Count<&GameProgress::travelTimes>,     // Travel1
    // Contribute
    [](QuestChain&, const Player&, QuestItem& quest) { Once(quest, HasDonatedToday()); },
    // ContributeAttr
    [](QuestChain&, const Player&, QuestItem& quest) {
        // Any stored value under this key counts, whatever it contains.
        Once(quest, Util::GetStore<Attr>(SectArts::kStoreKey).has_value());
        Award(quest, AdvanceElixir(1), 10);
    },
    // Advance31
    [](QuestChain&, const Player& player, QuestItem& quest) {
        // Any hero of the roster will do, not only the leader.
        Once(quest, AnyHero(player, [](const HeroInfo& hero) { return hero.level > LevelConfig::levelStep; }));
        Replace(quest.desc, "[stepName]", LevelConfig::GetSetpName(kSecondRealmLevel));
        Award(quest, *ElixirBuilder::RandomElixir(ElixirType::Exp, 2), 50);
        Award(quest, LibraryTicket(), 10);
    },
    // Upgrade
    [](QuestChain& chain, const Player& player, QuestItem& quest) {
        // Runs on every check and starts from the table's target each time, so repeated checks do
        // not push the target up.
        chain.SetNextTarget(6);
        const auto& roster = player.myHero.list;
        const auto byLevel = [](const auto& hero) { return int(hero->level); };
        // An empty roster is answered apart, because std::ranges::max needs at least one element.
        quest.currentValue = roster.empty() ? 0 : byLevel(std::ranges::max(roster, {}, byLevel));
    },
    // Stage
    [](QuestChain& chain, const Player& player, QuestItem& quest) {
        // Must come before ReachStage, which writes the name of the target stage into the
        // description.
        chain.SetNextTarget(2);
        ReachStage(player, quest);
    },
    CountInCycle<2, &GameProgress::recruitTimes>,    // Recruit
    CountInCycle<2, &GameProgress::realizeTimes>,    // Library
    CountInCycle<1, &GameProgress::travelTimes>,     // Travel
    CountInCycle<2, &GameProgress::moneyTreeTimes>,  // MoneyTree
    CountInCycle<1, &GameProgress::towerIndex>,      // Tower
    CountInCycle<1, &GameProgress::arenaTimes>,      // Arena
    CountInCycle<1, &GameProgress::challengeIndex>,  // Challenge
});
// Catches a quest type without a rule at build time. It cannot catch a wrong order, which would
// run one quest's rule on another.
static_assert(kRules.size() == kEnumCount<QuestType>);

}  // namespace

QuestItem::QuestItem(QuestType questType)
    : type(questType), desc(EnumAttribute(questType).desc), targetValue(EnumAttribute(questType).targetValue) {
    for (const std::string_view name : EnumAttribute(questType).targetNames) {
        // Blank names are dropped, so targetNames can be shorter than the table's list.
        if (!name.empty()) targetNames.emplace_back(name);
    }
}

std::string QuestItem::GetText() const {
    const std::string progress =
        fmt::format("<color={}>{}</color>", currentValue < targetValue ? "red" : "green", currentValue);
    // The description's first argument is the coloured progress and its second the target. Names
    // in square brackets mean nothing to the formatter and would be printed as they are, so
    // CheckQuest has to fill them in beforehand.
    return fmt::format(fmt::runtime(desc), progress, targetValue);
}

QuestChain::QuestChain(Player& player) : player_(player) {
    // Only sets up the quest. Its progress, awards and final description are missing until the
    // first CheckQuest.
    SetCurrentQuest();
}

QuestType QuestChain::TypeAt(int questIndex) {
    const int count = static_cast<int>(kEnumCount<QuestType>);
    // The first pass walks straight through the table, cycle included; after that the index wraps
    // within the cycle. With 23 one-time quests and a cycle of 9, index 34 becomes 23 + 11 % 9 =
    // 25.
    const int place = questIndex < count ? questIndex : kOneTimeQuests + (questIndex - kOneTimeQuests) % kCycleLength;
    // A negative index is read as the first quest.
    return kEnumValues<QuestType>[std::max(place, 0)];
}

void QuestChain::SetCurrentQuest() {
    // Builds a new item, so the old progress, awards and any mark set by Once are gone.
    currentQuest_ = QuestItem(TypeAt(QuestIndex()));
}

void QuestChain::SetNextTarget(int initVal) {
    // Counts how often this quest has come round before: one at place 25 in a cycle of 9 gets 0 at
    // index 25 and 1 at index 34. With a table target of 10 and an initVal of 2, the targets are
    // then 20, 30, 40 and so on.
    const int cycle = (QuestIndex() - EnumIndex(currentQuest_.type)) / kCycleLength;
    currentQuest_.targetValue = EnumAttribute(currentQuest_.type).targetValue * (initVal + cycle);
}

void QuestChain::CheckQuest() {
    QuestItem& quest = currentQuest_;
    // The rules append awards and fill placeholders in place. Without this reset a second check
    // would double the awards and keep the old names in the text.
    quest.awardList.clear();
    quest.desc = EnumAttribute(quest.type).desc;
    kRules[EnumIndex(quest.type)](*this, player_, quest);

    // Past the highest level there is nothing left to reach. The next quest is read at once, so that its text never
    // shows unfilled; it is never another Upgrade.
    if (quest.type == QuestType::Upgrade && quest.targetValue > LevelConfig::maxLevel) {
        // The index has to move before SetCurrentQuest reads it. A quest skipped this way pays
        // neither experience nor awards.
        player_.gameProgress.Add(&GameProgress::questIndex);
        SetCurrentQuest();
        return CheckQuest();
    }
    // A rule that adds any award of its own replaces this default entirely.
    if (quest.awardList.empty()) {
        // Index 60 gives 60 / 25 + 1 = 3; the clamp keeps late quests at the highest grade there
        // is.
        const int grade = std::clamp(QuestIndex() / kQuestsPerElixirGrade + 1, 1, Elixir::kMaxLevel);
        Award(quest, FairyStone(), kDefaultFairyStones);
        Award(quest, *ElixirBuilder::RandomElixir(ElixirType::Exp, grade), kDefaultElixirs);
    }
}

Outcome<ItemList> QuestChain::CompleteQuest() {
    // Relies on the progress found by the last CheckQuest and does not measure again.
    if (!currentQuest_.completeFlag()) return Refusal{};
    // A copy, because SetCurrentQuest overwrites the current quest while its awards are still to
    // be returned.
    const QuestItem done = currentQuest_;
    // The chain moves on before anything is paid, so that no press can claim the same quest twice.
    player_.gameProgress.Add(&GameProgress::questIndex);

    // Without a leader the experience is dropped, but the items are still paid.
    if (const auto leader = player_.myHero.Leader()) leader->AddExp(done.exp);
    player_.myInventory.Add(done.awardList);

    // Comes after the payment, so that the new quest's first check already sees the leader's
    // experience and the items just received.
    SetCurrentQuest();
    CheckQuest();
    return done.awardList;
}

}  // namespace kelmora
