/*
 * Starts invasions by chance and keeps the one that is waiting. A routine checks at a fixed
 * interval; when the rules allow, CheckInvade builds the enemies from the player's roster, stores
 * the invasion, counts it for the day and raises the event. During a fight ResetTeam moves
 * invaders from the queue into the team and notes them in actionList, and Reset uses that note to
 * rebuild the queue. Only SetInvadeInfo writes to the store, so the progress of a fight stays in
 * memory.
 */
#include "game/economy/InvadeSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/foundation/Util.h"
#include "game/model/EnemyOutfit.h"
#include "game/model/Goods.h"
#include "game/model/HeroBuilder.h"
#include "game/model/HeroStarInfo.h"
#include "game/model/LevelConfig.h"
#include "game/model/RawMaterial.h"
#include "game/model/RefreshData.h"

namespace kelmora {
namespace {

constexpr double kCheckSeconds = 600;
constexpr float kInvadeChance = 0.3f;
constexpr float kBattleFlagChance = 0.2f;
constexpr int kInvasionsPerDay = 5;

constexpr int kSmallInvasion = 20;
constexpr int kLargeInvasion = 25;  // against a roster of at least as many
constexpr int kFightersPerGroup = 2;
constexpr int kLevelSpread = 5;
constexpr int kStarSpread = 1;

constexpr int kContribution = 500;
constexpr std::size_t kMostAwards = 5;

struct ExtraAward {
    float chance;
    std::pair<int, int> count;
    ItemPtr (*build)(int count);
};

constexpr ExtraAward kExtraAwards[] = {
    {0.3f, {2, 5}, [](int count) { return BuildItem(EnergyElixir(), count); }},
    {0.3f, {3, 5}, [](int count) { return BuildItem(RawMaterialCatalogue::Get(RawMaterialType::Alchemy1), count); }},
    {0.3f, {3, 5}, [](int count) { return BuildItem(RawMaterialCatalogue::Get(RawMaterialType::Alchemy2), count); }},
    {0.3f, {2, 5}, [](int count) { return BuildItem(LibraryTicket(kRedTicket), count); }},
    {0.3f, {2, 5}, [](int count) { return BuildItem(RecruitTicket(kRedTicket), count); }},
    {0.1f, {1, 1}, [](int count) { return BuildItem(ExtendStone(), count); }},
};

// What an invader takes after.
struct Model {
    int level = 0;
    int star = 0;
    int quality = 0;
    int power = 0;
};

RefreshData InvasionsToday() {
    return RefreshData::Get("invadeRefreshData", kInvasionsPerDay);
}

ItemList RollAwards(int fairyStones) {
    ItemList awards = {BuildItem(FairyStone(), fairyStones), BuildItem(ContributeVal(), kContribution)};
    for (const ExtraAward& extra : kExtraAwards) {
        // Two awards are fixed, so at most three extras fit. The table is tried from the top, so
        // when luck is good its last rows lose their place.
        if (Util::IsHit(extra.chance) && awards.size() < kMostAwards)
            awards.push_back(extra.build(Util::RandomNum(extra.count)));
    }
    return awards;
}

// The strongest heroes, and where the roster runs out the average of its best five.
std::vector<Model> GetModels(const MyHero& roster, int count) {
    std::vector<Model> models;
    // Power is read once for each hero here, and the sort then works on the stored figure.
    for (const auto& hero : roster.list) models.push_back({hero->level, hero->star, hero->quality, hero->Power()});
    std::ranges::stable_sort(models, std::greater(), &Model::power);

    // Counted before the resize below, so the averages come from real heroes only.
    const int best = std::min(kTeamSize, static_cast<int>(models.size()));
    const auto average = [&](int Model::*member) {
        int sum = 0;
        for (int i = 0; i < best; ++i) sum += models[i].*member;
        // An empty roster would divide by zero; with this it averages to 0, which GetHero raises
        // to the lowest values allowed.
        return sum / std::max(best, 1);
    };
    // This also cuts a longer roster down to the strongest. With 12 heroes and a count of 20, the
    // last 8 models are averages; their power stays 0, as nothing reads it after the sort.
    models.resize(count, {average(&Model::level), average(&Model::star), average(&Model::quality)});
    return models;
}

int RollNear(int base, int spread) {
    // The upper bound is left out of the range, hence the + 1: base 100 with spread 5 gives 95 to
    // 105.
    return GameRandom().Range(base - spread, base + spread + 1);
}

std::shared_ptr<HeroInfo> GetHero(const Model& model, bool inFront) {
    using enum HeroType;
    // The skill type is that of a class rolled apart, so an invader's skills need not suit its class.
    HeroBuilderConfig config;
    config.level = std::clamp(RollNear(model.level, kLevelSpread), 1, LevelConfig::maxLevel);
    config.star = std::clamp(RollNear(model.star, kStarSpread), 0, HeroStarInfo::kMaxStar);
    // Quality counts from 1 and the mode from 0, so quality 3 becomes mode 2. The clamp comes
    // first, so that a quality of 0 cannot yield -1.
    config.valueMode = static_cast<ValueMode>(std::clamp(model.quality, 1, kMaxQuality) - 1);
    config.heroType = inFront ? Util::RandomValue<HeroType>({Mage, Support}) : Util::RandomValue<HeroType>({Tank});

    auto hero = HeroBuilder::RandomHero(config);
    EnemyOutfit::GiveGear(*hero, config.level, config.valueMode);
    EnemyOutfit::GiveBooks(*hero, config, config.star);
    return hero;
}

}  // namespace

void InvadeInfo::AfterRead() {
    std::erase(heroList, nullptr);
    std::erase(actionList, nullptr);
    std::erase(awardList, nullptr);
    std::erase(punishmentList, nullptr);
}

void InvadeSystem::Awake() {
    invadeInfo = Util::GetStore<InvadeInfo>(kStoreKey);
    // A leftover without invaders would otherwise block new invasions, since CheckInvade does
    // nothing while one is current.
    if (invadeInfo && !invadeInfo->HasInvaders()) invadeInfo.reset();  // nothing is left of it to fight
    StartRoutine(Watch());
}

Routine InvadeSystem::Watch() {
    while (true) {
        // The wait comes first, so no invasion can start in the first ten minutes after Awake.
        co_await Seconds(kCheckSeconds);
        CheckInvade();
    }
}

void InvadeSystem::CheckInvade() {
    Player& player = Player::Current();
    const MyHero& roster = player.myHero;
    // The chance is rolled last, only when the leader's level, the daily limit and the absence of
    // a current invasion allow a start.
    if (roster.LeaderLevel() < kLeaderLevel || IsUsedUp() || invadeInfo || !Util::IsHit(kInvadeChance)) return;
    SetInvadeInfo(GetInvadeInfo(roster));
    InvasionsToday().CountOne();
    player.notices.RedrawBadge(RedPointType::Invade);
    // Raised at the end, so that listeners find the invasion current, stored and counted.
    invadeEvent.Raise();
}

bool InvadeSystem::IsUsedUp() {
    return InvasionsToday().IsUsedUp();
}

InvadeInfo InvadeSystem::GetInvadeInfo(const MyHero& roster) {
    InvadeInfo invasion;
    invasion.battleFlag = Util::IsHit(kBattleFlagChance);
    invasion.invadeTime = Engine::Current().GetClock().Now();
    invasion.awardList = RollAwards(invasion.fairyStone);
    invasion.punishmentList = {BuildItem(FairyStone(), invasion.fairyStone)};
    // A roster of 24 meets 20 invaders, one of 25 meets 25.
    invasion.memberNum = std::ssize(roster.list) < kLargeInvasion ? kSmallInvasion : kLargeInvasion;
    for (const Model& model : GetModels(roster, invasion.memberNum)) {
        // The size before the insertion is the invader's position, so the first two of each group
        // of kTeamSize are built with inFront set.
        invasion.heroList.push_back(GetHero(model, std::ssize(invasion.heroList) % kTeamSize < kFightersPerGroup));
    }
    return invasion;
}

void InvadeSystem::SetInvadeInfo(std::optional<InvadeInfo> invasion) {
    invadeInfo = std::move(invasion);
    Util::SetStore(kStoreKey, invadeInfo);
}

void InvadeSystem::Reset() {
    if (!invadeInfo) return;
    auto& queue = invadeInfo->heroList;
    // actionList holds the invaders in the order they were taken, so putting it before the rest
    // restores the original queue: with A and B taken from A B C D, the result is A B C D again.
    queue.insert(queue.begin(), invadeInfo->actionList.begin(), invadeInfo->actionList.end());
    invadeInfo->actionList.clear();
    invadeInfo->team = {};
}

void InvadeSystem::ResetTeam(const std::vector<std::string>& fallenIds) {
    if (!invadeInfo) return;
    auto& queue = invadeInfo->heroList;
    for (auto& invader : invadeInfo->team) {
        // Once the queue is empty the remaining slots keep what they hold, the fallen included.
        if (queue.empty()) return;
        // A living invader keeps its slot; an empty slot or a fallen one goes on to be filled.
        if (invader && std::ranges::count(fallenIds, invader->id) == 0) continue;
        invader = queue.front();
        queue.erase(queue.begin());
        // Noted even though it may fall later, because Reset brings back the fallen as well.
        invadeInfo->actionList.push_back(invader);
    }
}

}  // namespace kelmora
