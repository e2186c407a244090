/*
 * Measures the player's progress against the tiers of each achievement and keeps the stored record
 * of claims. GetAchievementList joins the two: the claim gives the current tier, Valid fetches the
 * figure through kFigures, and UpdateComplete compares them. Receive moves a completed achievement
 * on to its next tier and writes that to the store, where the next GetAchievementList finds it. In
 * between, an AchievementInfo is a snapshot whose figure is as old as its last Valid.
 */
#include "game/goals/AchievementSystem.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/foundation/UtilStore.h"
#include "game/foundation/UtilText.h"
#include "game/model/Goods.h"
#include "game/model/LiveSkill.h"

namespace kelmora {
namespace {

constexpr int kAwardJade = 500;
constexpr int kAwardFairyStone = 50'000;

using Figure = float (*)(const Player&);

template <auto Member>
float Counted(const Player& player) {
    // A float holds every whole number up to 16,777,216; a larger total is rounded to the nearest
    // float before it is compared.
    return static_cast<float>(player.gameProgress.*Member);
}

template <LiveSkillType Type>
float SkillLevel(const Player& /*player*/) {
    // Skills are looked up by type alone. The player parameter is there only so that the function
    // fits Figure.
    return static_cast<float>(LiveSkillUtil::GetLiveSkill(Type).level);
}

// `none` is the figure for an empty roster, which must be answered first because std::ranges::max
// needs at least one element.
template <class Measure>
float BestHero(const Player& player, Measure measure, float none) {
    const auto& roster = player.myHero.list;
    if (roster.empty()) return none;
    const auto byMeasure = [&](const auto& hero) { return measure(*hero); };
    return byMeasure(std::ranges::max(roster, {}, byMeasure));
}

template <class Measure>
float BestPiece(const Player& player, Measure measure) {
    float best = 0;
    for (const auto& piece : AchievementSystem::GetAllEquipment(player)) {
        // GetAllEquipment reports empty slots as null. A player without any piece gets 0.
        if (piece) best = std::max(best, measure(*piece));
    }
    return best;
}

float HighestLevel(const Player& player) {
    return BestHero(
        player, [](const HeroInfo& hero) { return static_cast<float>(hero.level); }, 1);
}

float HighestStar(const Player& player) {
    return BestHero(
        player, [](const HeroInfo& hero) { return static_cast<float>(hero.star); }, 0);
}

// The power of the hero who is strongest with the sect arts and the formation, counted without them.
float StrongestHero(const Player& player) {
    const auto& roster = player.myHero.list;
    if (roster.empty()) return 0;
    // GetPower() picks the hero and Power() gives the figure. If two heroes have 120 and 100 by
    // the first but 80 and 90 by the second, the result is 80.
    const auto strongest = std::ranges::max_element(roster, {}, [](const auto& hero) { return hero->GetPower(); });
    return static_cast<float>((*strongest)->Power());
}

float FormationPower(const Player& player) {
    float total = 0;
    for (const auto& hero : player.myHero.GetBattleArray()) {
        if (hero) total += static_cast<float>(hero->Power());
    }
    return total;
}

float Balance(const Player& player, Currency currency) {
    return static_cast<float>(player.myAsset.Get(currency));
}

// In the order of AchievementType. The arena's figure is a rank, which is better when lower.
constexpr std::array<Figure, kEnumCount<AchievementType>> kFigures = {
    HighestLevel,
    HighestStar,
    StrongestHero,
    FormationPower,
    [](const Player& player) { return Balance(player, Currency::Jade); },
    Counted<&GameProgress::jadeTotal>,
    [](const Player& player) { return Balance(player, Currency::FairyStone); },
    Counted<&GameProgress::fairyStoneTotal>,
    [](const Player& player) { return BestPiece(player, [](const Equipment& piece) { return float(piece.Power()); }); },
    [](const Player& player) { return BestPiece(player, [](const Equipment& piece) { return float(piece.star); }); },
    Counted<&GameProgress::recruitTimes>,
    Counted<&GameProgress::realizeTimes>,
    Counted<&GameProgress::moneyTreeTimes>,
    SkillLevel<LiveSkillType::Woodcutting>,
    SkillLevel<LiveSkillType::Hunting>,
    SkillLevel<LiveSkillType::Mining>,
    SkillLevel<LiveSkillType::Fishing>,
    SkillLevel<LiveSkillType::Herbalism>,
    SkillLevel<LiveSkillType::Crafting>,
    SkillLevel<LiveSkillType::Alchemy>,
    Counted<&GameProgress::challengeIndex>,
    Counted<&GameProgress::stageIndex>,
    Counted<&GameProgress::towerIndex>,
    Counted<&GameProgress::travelTimes>,
    Counted<&GameProgress::invadeTimes>,
    Counted<&GameProgress::arenaMaxRank>,
};

std::vector<AchievementReceiveItem> LoadClaims() {
    return Util::GetStoreOr<std::vector<AchievementReceiveItem>>(AchievementSystem::kStoreKey);
}

}  // namespace

int AchievementAttribute::TierCount() const {
    // Targets that an entry leaves out are filled with 0, so the first 0 marks the end. The eight
    // targets of HeroLevel give 8; the twelve of Challenge fill the array, find stops at its end
    // and the count is 12. A real target must therefore never be 0.
    return static_cast<int>(std::ranges::find(targetValues, 0.0f) - targetValues.begin());
}

float AchievementInfo::targetValue() const {
    const AchievementAttribute& attribute = GetAchievementAttribute();
    return targetIndex >= 0 && targetIndex < attribute.TierCount() ? attribute.targetValues[targetIndex] : 0;
}

void AchievementInfo::UpdateComplete() {
    // For the arena, rank 15 reaches a target of 20 but not one of 10; for the others the figure
    // has to be at least the target.
    completeFlag = ascFlag ? currentValue <= targetValue() : currentValue >= targetValue();
}

std::string AchievementInfo::GetTitle() const {
    return fmt::format("{}{}", GetAchievementAttribute().title, Util::GetRomanNum(targetIndex + 1));
}

std::string AchievementInfo::GetDesc() const {
    // The pattern is known only at run time, so a malformed placeholder in the table throws here
    // instead of failing the build.
    return fmt::format(fmt::runtime(GetAchievementAttribute().desc), Util::FormatNum(targetValue()));
}

namespace AchievementSystem {

std::vector<AchievementInfo> GetAchievementList(const Player& player) {
    std::vector<AchievementReceiveItem> claims = LoadClaims();
    std::vector<AchievementInfo> list;
    for (const AchievementType type : kEnumValues<AchievementType>) {
        AchievementInfo info{.type = type, .category = EnumAttribute(type).category};
        info.awardList = {BuildItem(Jade(), kAwardJade), BuildItem(FairyStone(), kAwardFairyStone)};
        info.ascFlag = type == AchievementType::Arena;
        if (const auto claim = std::ranges::find(claims, type, &AchievementReceiveItem::type); claim != claims.end()) {
            // A damaged save may name a tier that is not there: it stays on the last one.
            info.targetIndex = std::clamp(claim->targetIndex, 0, EnumAttribute(type).TierCount() - 1);
            info.receiveFlag = claim->receiveFlag;
        } else {
            // A kind without a claim starts at its first tier. The entry joins the list that is
            // stored below.
            claims.push_back({.type = type});
        }
        // Has to follow the claim lookup, since the comparison uses the tier and ascFlag set
        // above.
        Valid(player, info);
        list.push_back(std::move(info));
    }
    Util::SetStore(kStoreKey, claims);
    return list;
}

void Valid(const Player& player, AchievementInfo& info) {
    info.currentValue = kFigures[EnumIndex(info.type)](player);
    info.UpdateComplete();
}

Outcome<void> Receive(AchievementInfo& info) {
    // Judges by the flags in `info` and does not measure again.
    if (!info.IsClaimable()) return Refusal{};
    // With eight tiers, claiming index 7 makes it 8, which is put back to 7 with receiveFlag set.
    // One claim moves one tier: a hero of level 95 passes the targets 30, 60 and 90 in three
    // claims.
    if (++info.targetIndex >= info.GetAchievementAttribute().TierCount()) {
        info.targetIndex = info.GetAchievementAttribute().TierCount() - 1;
        info.receiveFlag = true;
    }
    info.UpdateComplete();  // against the new tier, so that the same figure cannot claim it unseen

    // A list that lost the entry gets it back, or the claim would be forgotten and paid again.
    std::vector<AchievementReceiveItem> claims = LoadClaims();
    if (std::ranges::find(claims, info.type, &AchievementReceiveItem::type) == claims.end())
        claims.push_back({.type = info.type});
    // Updates each entry of this kind, so that a duplicate cannot keep an older tier.
    for (AchievementReceiveItem& claim : claims) {
        if (claim.type != info.type) continue;
        claim.receiveFlag = info.receiveFlag;
        claim.targetIndex = info.targetIndex;
    }
    Util::SetStore(kStoreKey, claims);
    return {};
}

std::vector<std::shared_ptr<Equipment>> GetAllEquipment(const Player& player) {
    std::vector<std::shared_ptr<Equipment>> pieces = player.myInventory.EquipmentList();
    // The pointers are copied, not the pieces: a change made through this list changes the
    // player's own equipment.
    for (const auto& hero : player.myHero.list) std::ranges::copy(hero->equipments, std::back_inserter(pieces));
    return pieces;
}

}  // namespace AchievementSystem
}  // namespace kelmora
