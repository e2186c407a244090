/*
 * Turns an operator's grants into stored mails and gift codes. Both operations match each grant
 * against a catalogue built from the game's own item types, then write the resulting list as JSON
 * in one insert. An unknown item id throws while the insert's arguments are being built, so
 * nothing is stored.
 */
#include "server/Operator.h"

#include <fmt/format.h>

#include "game/model/Elixir.h"
#include "game/model/Goods.h"
#include "game/model/LevelConfig.h"
#include "game/model/RawMaterial.h"
#include "server/Role.h"
#include "server/Wire.h"

namespace kelmora::server {
namespace {

// One of every item that can be handed out.
ItemList Catalogue() {
    ItemList items{BuildItem(FairyStone()),
                   BuildItem(Jade()),
                   BuildItem(ContributeVal()),
                   BuildItem(DirectExp()),
                   BuildItem(EnhancementStone()),
                   BuildItem(StarStone()),
                   BuildItem(Spirit()),
                   BuildItem(BookFragment()),
                   BuildItem(ExtendStone()),
                   BuildItem(ElixirReset()),
                   BuildItem(SkillExpBook()),
                   BuildItem(EnergyElixir(EnergyElixir::kSmall)),
                   BuildItem(EnergyElixir(EnergyElixir::kLarge))};
    for (const int grade : {kCommonTicket, kGoldTicket, kRedTicket}) {
        items.push_back(BuildItem(RecruitTicket(grade)));
        items.push_back(BuildItem(LibraryTicket(grade)));
    }
    // Index 0 gets no elixir: with four ranges the loop adds realms 1, 2 and 3.
    for (int realm = 1; realm < std::ssize(LevelConfig::levelRanges); ++realm)
        items.push_back(BuildItem(AdvanceElixir(realm)));
    for (int grade = 1; grade <= Elixir::kMaxLevel; ++grade) items.push_back(BuildItem(Elixir(ElixirType::Exp, grade)));
    for (const RawMaterial& material : RawMaterialCatalogue::All()) items.push_back(BuildItem(material));
    return items;
}

ItemPtr ItemFor(const ItemGrant& grant) {
    std::string known;
    // The error text lists the complete catalogue, because the throw is reached only after every
    // item has failed to match.
    for (const ItemPtr& item : Catalogue()) {
        if (item->id == grant.id) return BuildItem(item->detail, grant.count);
        known += ' ' + item->id;
    }
    throw std::runtime_error(fmt::format("no item is called \"{}\"; there are:{}", grant.id, known));
}

std::string AwardsText(const std::vector<ItemGrant>& grants) {
    ItemList awards;
    for (const ItemGrant& grant : grants) awards.push_back(ItemFor(grant));
    return ToJson(awards);
}

}  // namespace

ItemGrant ItemGrant::Parse(std::string_view text) {
    const auto parts = SplitAt(text, '=');
    // "Jade=100" yields 100. A missing count and one that is not a number both become 0, so the
    // single check below refuses them along with zero and negative counts. The id is not looked up
    // until ItemFor.
    const int count = parts.size() == 2 ? ParseNumber(parts[1]).value_or(0) : 0;
    if (count <= 0) throw std::runtime_error(fmt::format("\"{}\" is not ID=COUNT with a count above 0", text));
    return {std::string(parts[0]), count};
}

void Operator::SendMail(const Letter& letter, std::int64_t now) {
    if (!Role::WithId(database_, letter.to)) throw std::runtime_error(fmt::format("no role has the id {}", letter.to));
    database_.Run("INSERT INTO mails (role, title, content, awards, created) VALUES (?, ?, ?, ?, ?)",
                  {letter.to, letter.title, letter.content, AwardsText(letter.items), now});
}

void Operator::AddGiftCode(const std::string& code, const std::vector<ItemGrant>& items) {
    if (code.empty()) throw std::runtime_error("a gift code cannot be empty");
    // A code that exists already makes the insert do nothing, so a result of 0 marks the duplicate
    // and the awards stored earlier stay as they were.
    if (database_.Run("INSERT INTO gift_codes VALUES (?, ?) ON CONFLICT DO NOTHING", {code, AwardsText(items)}) == 0) {
        throw std::runtime_error("that gift code exists already");
    }
}

}  // namespace kelmora::server
