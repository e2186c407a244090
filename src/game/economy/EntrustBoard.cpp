/*
 * Runs the daily board of entrusts, which are met either by handing in items or by raising a
 * progress counter. The constructor loads today's list or draws and stores a new one, then
 * refreshes each entry against the player's bag and counters. Complete settles a single entrust,
 * and TakeFinalAward pays once a day when all are complete. The record behind TodaysRecord
 * supplies the date that ties a stored list to its day and also remembers whether the final award
 * was taken.
 */
#include "game/economy/EntrustBoard.h"

#include <algorithm>
#include <optional>

#include "engine/core/Random.h"
#include "game/economy/InvadeSystem.h"
#include "game/foundation/Util.h"
#include "game/model/Elixir.h"
#include "game/model/Goods.h"
#include "game/model/RawMaterial.h"
#include "game/model/RefreshData.h"

namespace kelmora {
namespace {

constexpr std::size_t kEntrustsPerDay = 8;
constexpr int kMostDrawn = 3;
constexpr int kRewardFairyStone = 5000;
constexpr int kRewardContribution = 100;
constexpr int kFinalContribution = 500;
constexpr int kFinalMaterials = 5;

// An entrust asks for one of three things: an elixir, goods, or the rise of a counter.
struct EntrustKind {
    std::string_view text;  // {0} is the amount; an elixir's grade is {1} and its name {2}
    std::string_view icon;
    std::optional<ElixirType> elixir = {};
    std::string_view goodsId = {};
    // A counter that is set makes this a counting entrust, for which Complete spends no items.
    // Otherwise elixir takes precedence over goodsId.
    GameProgress::Counter<int> counter = nullptr;
    std::optional<int> amount = {};  // drawn, unless it is given
};

constexpr std::string_view kElixirText = "上交{0}颗{1}品{2} ";

// In the order of EntrustType.
constexpr std::array<EntrustKind, kEnumCount<EntrustType>> kKinds = {{
    {.text = kElixirText, .icon = "Icons/Elixir/Exp", .elixir = ElixirType::Exp},
    {.text = kElixirText, .icon = "Icons/Elixir/Health", .elixir = ElixirType::Health},
    {.text = kElixirText, .icon = "Icons/Elixir/Attack", .elixir = ElixirType::Attack},
    {.text = kElixirText, .icon = "Icons/Elixir/Defense", .elixir = ElixirType::Defense},
    {.text = kElixirText, .icon = "Icons/Elixir/Speed", .elixir = ElixirType::Speed},
    {.text = "上交{0}个元神碎片 ", .icon = "UI/hero", .goodsId = "Spirit"},
    {.text = "上交{0}个天书残卷 ", .icon = "Icons/Common/NormalAttack_Support", .goodsId = "BookFragment"},
    {.text = "上交{0}个星魂石 ", .icon = "Icons/Common/StarStone", .goodsId = "StarStone"},
    {.text = "摇钱树摇{0}次 ", .icon = "MoneyTree/Coin", .counter = &GameProgress::moneyTreeTimes, .amount = 50},
    {.text = "招募弟子{0}次 ", .icon = "Icons/Common/RecruitTicket", .counter = &GameProgress::recruitTimes},
    {.text = "藏书阁领悟{0}次 ", .icon = "Icons/Common/LibraryTicket", .counter = &GameProgress::realizeTimes},
    {.text = "弟子游历{0}次  ", .icon = "Icons/Nav/Adventure", .counter = &GameProgress::travelTimes, .amount = 5},
    {.text = "哨塔应战{0}次  ", .icon = "Icons/Stat/Defense", .counter = &GameProgress::invadeTimes, .amount = 1},
    {.text = "挑战{0}次斗神坛 ", .icon = "Icons/Nav/Trial", .counter = &GameProgress::arenaTimes, .amount = 2},
}};

const EntrustKind& KindOf(const EntrustInfo& entrust) {
    // The type is the index, so the table must follow the order of the enum. Its size comes from
    // the enum as well: a new type without a row would still compile, with a blank kind.
    return kKinds[EnumIndex(entrust.type)];
}

// Empty for an entrust that takes no items.
std::string WantedId(const EntrustInfo& entrust) {
    const EntrustKind& kind = KindOf(entrust);
    // The id is read off an elixir built for the purpose, so that it can be looked up in the bag.
    return kind.elixir ? ElixirBuilder::RandomElixir(*kind.elixir, entrust.level)->id : std::string(kind.goodsId);
}

std::string Describe(const EntrustInfo& entrust, int progress, int amount) {
    const EntrustKind& kind = KindOf(entrust);
    // The pattern is known only at run time, hence fmt::runtime. Goods and counter texts use {0}
    // alone, and the surplus arguments are ignored.
    const std::string task = fmt::format(fmt::runtime(kind.text), amount, Util::GetChineseNum(entrust.level),
                                         kind.elixir ? EnumUtil::GetName(*kind.elixir) : "");
    const std::string done = Util::Colored(std::to_string(progress), progress >= amount ? "#00A400" : "red");
    return fmt::format("{}({}/{})", task, done, amount);
}

// It counts the final award.
RefreshData TodaysRecord() {
    return RefreshData::Get("entrustData");
}

// Empty when none were drawn on that day.
std::vector<EntrustInfo> LoadEntrusts(std::string_view date) {
    auto stored = Util::GetStoreOr<std::vector<EntrustInfo>>(EntrustBoard::kStoreKey);
    // Checking the first entry is enough, since DrawEntrusts gives the whole list one date.
    if (!stored.empty() && stored.front().date != date) stored.clear();
    return stored;
}

}  // namespace

std::string_view EntrustInfo::Icon() const {
    return KindOf(*this).icon;
}

// Brings values from the store back into range. The target must be made non-negative first,
// because it is the upper bound of the next clamp, which needs bounds in order. A target of 0
// makes Refresh draw a new one.
void EntrustInfo::AfterRead() {
    targetValue = std::max(targetValue, 0);
    diffValue = std::clamp(diffValue, 0, targetValue);
    level = KindOf(*this).elixir ? std::clamp(level, 1, Elixir::kMaxLevel) : 0;
}

EntrustBoard::EntrustBoard(Player& player) : player_(player) {
    // The date is read once, so that loading and drawing cannot disagree if midnight passes in
    // between.
    const std::string today = TodaysRecord().date;
    entrustList_ = LoadEntrusts(today);
    if (entrustList_.empty()) DrawEntrusts(today);
    for (EntrustInfo& entrust : entrustList_) Refresh(entrust);
}

bool EntrustBoard::HasUnfinished() {
    // Goes by the stored flags without refreshing them. Where nothing has been drawn for the day
    // the result is false, because all_of holds for an empty list.
    return !std::ranges::all_of(LoadEntrusts(TodaysRecord().date), &EntrustInfo::completeFlag);
}

void EntrustBoard::DrawEntrusts(const std::string& date) {
    // Below that level no invasion starts, and above it the hall no longer asks for one.
    std::vector<EntrustType> excluded;
    if (player_.myHero.LeaderLevel() != InvadeSystem::kLeaderLevel) excluded.push_back(EntrustType::Invade);

    entrustList_.resize(kEntrustsPerDay);
    for (EntrustInfo& entrust : entrustList_) {
        entrust.date = date;
        // RandomValue leaves out the listed types, and each type drawn joins the list, so the
        // eight entrusts all differ. At most eight of the 14 types are excluded by the last draw,
        // which leaves enough to choose from.
        entrust.type = excluded.emplace_back(Util::RandomValue(excluded));
        Refresh(entrust);
    }
    // Stored only after Refresh has drawn the targets; otherwise the next load would not find the
    // same ones.
    Util::SetStore(kStoreKey, entrustList_);
}

void EntrustBoard::DrawTarget(EntrustInfo& entrust) const {
    const EntrustKind& kind = KindOf(entrust);
    if (kind.elixir) {
        const int alchemyLevel = LiveSkillUtil::GetLiveSkill(LiveSkillType::Alchemy).level;
        entrust.level = std::min(GameRandom().Range(1, alchemyLevel), Elixir::kMaxLevel);
    }

    const int amount = kind.amount ? *kind.amount : GameRandom().Range(1, kMostDrawn + 1);
    // A counter's target is absolute: 50 shakes asked for at a count of 120 give a targetValue of
    // 170 and a diffValue of 50. The sum saturates, so a huge count cannot overflow it. Items are
    // simply counted from 0.
    entrust.targetValue = kind.counter ? SaturatingAdd<int>(player_.gameProgress.*kind.counter, amount) : amount;
    entrust.diffValue = kind.counter ? amount : 0;
}

// Brings an entrust's progress, flag and text up to date in memory; storing is left to the
// callers. A counting entrust completes here as soon as its target is reached, whereas one for
// items completes only through Complete.
void EntrustBoard::Refresh(EntrustInfo& entrust) const {
    if (entrust.targetValue == 0) DrawTarget(entrust);

    if (const auto counter = KindOf(entrust).counter) {
        entrust.currentValue = player_.gameProgress.*counter;
        // With a target of 170, a diffValue of 50 and a count of 150, 20 are missing and the text
        // shows 30 of 50. The clamp keeps the progress between 0 and diffValue, even if the
        // counter lies below its starting point or beyond the target.
        const int missing = std::clamp(entrust.targetValue - entrust.currentValue, 0, entrust.diffValue);
        if (entrust.currentValue >= entrust.targetValue) entrust.completeFlag = true;
        entrust.desc = Describe(entrust, entrust.diffValue - missing, entrust.diffValue);
    } else {
        // The items are gone from the bag once handed in, so a completed entrust shows its full
        // target instead of counting them again.
        const int held = entrust.completeFlag ? entrust.targetValue : player_.myInventory.Count(WantedId(entrust));
        entrust.currentValue = std::min(held, entrust.targetValue);
        entrust.desc = Describe(entrust, entrust.currentValue, entrust.targetValue);
    }
}

bool EntrustBoard::IsAllComplete() const {
    return std::ranges::all_of(entrustList_, &EntrustInfo::completeFlag);
}

bool EntrustBoard::IsTodays() const {
    // Asks for the date anew, because a board may be held over midnight while its list still
    // carries the old day.
    return !entrustList_.empty() && entrustList_.front().date == TodaysRecord().date;
}

Outcome<void> EntrustBoard::Complete(std::size_t index) {
    EntrustInfo& entrust = entrustList_.at(index);
    // Progress may have changed since the last look, so it is refreshed before IsReady is asked.
    // An index past the end makes at() throw.
    Refresh(entrust);
    if (!entrust.IsReady()) return Refusal{};
    if (!KindOf(entrust).counter && !player_.myInventory.Spend(WantedId(entrust), entrust.targetValue))
        return Refusal{};

    // The flags are stored after the items are spent and before the award is granted. For a
    // counting entrust completeFlag may already be set, and receiveFlag is what changes.
    entrust.completeFlag = entrust.receiveFlag = true;
    Util::SetStore(kStoreKey, entrustList_);
    player_.Grant({BuildItem(FairyStone(), kRewardFairyStone), BuildItem(ContributeVal(), kRewardContribution)});
    return {};
}

ItemList EntrustBoard::GetQuestCompleteAwards() {
    return {BuildItem(ContributeVal(), kFinalContribution),
            BuildItem(RawMaterialCatalogue::Get(RawMaterialType::Alchemy1), kFinalMaterials),
            BuildItem(RawMaterialCatalogue::Get(RawMaterialType::Alchemy2), kFinalMaterials)};
}

bool EntrustBoard::IsFinalAwardTaken() {
    return TodaysRecord().IsUsedUp();
}

Outcome<void> EntrustBoard::TakeFinalAward() {
    // Yesterday's entrusts cannot earn today's award.
    if (!IsTodays() || !IsAllComplete() || IsFinalAwardTaken()) return Refusal{};

    // Counted before the grant, so that IsFinalAwardTaken can already turn down a second request.
    TodaysRecord().CountOne();
    player_.Grant(GetQuestCompleteAwards());
    return {};
}

}  // namespace kelmora
