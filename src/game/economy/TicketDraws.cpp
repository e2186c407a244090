/*
 * Turns tickets into heroes or books. RollDraws first settles how good each draw must be, and the
 * builders then roll one hero or book from each config. Recruit and Realize check tickets and room
 * before they take anything, while Reroll skips both checks and replaces the remembered ten-draw.
 */
#include "game/economy/TicketDraws.h"

#include "game/foundation/UtilRandom.h"
#include "game/model/Goods.h"
#include "game/model/HeroBuilder.h"
#include "game/model/SkillBuilder.h"
#include "game/model/TalentBuilder.h"

namespace kelmora {
namespace {

// At each draw until it has come; the last draw is certain.
constexpr float kPromisedRedChance = 0.3f;

// Only ten ordinary tickets owe a red. Each draw has a 0.3 chance to settle the debt, and the
// tenth settles it if nine have missed, which happens in about 4% of batches (0.7 to the ninth).
// Once it is settled, the remaining draws are left to chance.
std::vector<HeroBuilderConfig> RollDraws(int quality, int num) {
    std::vector<HeroBuilderConfig> draws(num);
    bool owesRed = quality == kCommonTicket && num == kBatchNum;
    for (HeroBuilderConfig& draw : draws) {
        const bool promisedRed = owesRed && (Util::IsHit(kPromisedRedChance) || &draw == &draws.back());
        if (promisedRed) owesRed = false;

        if (promisedRed || quality == kRedTicket) {
            draw.valueMode = ValueMode::Max;
        } else if (quality == kGoldTicket) {
            draw.valueMode = ValueMode::Upper;
        }
    }
    return draws;
}

ItemPtr RollBook(BookKind kind, HeroBuilderConfig& config) {
    if (kind == BookKind::Skill) return BuildItem(SkillBuilder::RandomSkill(config));
    return BuildItem(TalentBuilder::RandomTalent(config));
}

}  // namespace

Outcome<Recruiting::Heroes> Recruiting::Recruit(int quality, int num) {
    const std::string ticket = RecruitTicket(quality).id;
    if (!player_.myInventory.Has(ticket, num)) return Refusal{"招募券不足"};
    if (!player_.myHero.HasRoomFor(num)) return Refusal{"弟子已满员，请先前往遣散弟子"};

    player_.myInventory.Remove(ticket, num);
    return Enlist(quality, num);
}

Recruiting::Heroes Recruiting::Reroll(int batch) {
    // Before the first ten-draw the number is 0 and would match a `batch` of 0, hence the test for
    // an empty list. Enlist raises the number, so the same `batch` is refused the next time.
    if (currentList_.empty() || batch != batchNo_) return {};
    for (const auto& hero : currentList_) player_.myHero.Remove(hero->id);
    return Enlist(currentQuality_, kBatchNum);
}

Recruiting::Heroes Recruiting::Enlist(int quality, int num) {
    Heroes heroes;
    for (HeroBuilderConfig& draw : RollDraws(quality, num)) {
        heroes.push_back(HeroBuilder::RandomHero(draw));
        player_.myHero.Add(heroes.back());
    }
    // A single draw leaves the remembered ten-draw alone, so that one can still be rerolled
    // afterwards.
    if (num == kBatchNum) {
        currentList_ = heroes;
        currentQuality_ = quality;
        ++batchNo_;
    }
    player_.gameProgress.Add(&GameProgress::recruitTimes, num);
    player_.notices.RedrawBadge(RedPointType::Recruite);
    return heroes;
}

Outcome<ItemList> Realize(Player& player, BookKind kind, int quality, int num) {
    const std::string ticket = LibraryTicket(quality).id;
    if (!player.myInventory.Has(ticket, num)) return Refusal{"藏书券不足"};
    if (!player.myInventory.HasRoomForBooks(num)) return Refusal{"包裹空间不足，请先分解绝学"};

    ItemList books;
    for (HeroBuilderConfig& draw : RollDraws(quality, num)) books.push_back(RollBook(kind, draw));
    player.myInventory.Remove(ticket, num);
    player.myInventory.Add(books);
    player.gameProgress.Add(&GameProgress::realizeTimes, num);
    player.notices.RedrawBadge(RedPointType::Library);
    return books;
}

}  // namespace kelmora
