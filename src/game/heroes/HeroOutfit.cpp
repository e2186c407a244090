/*
 * Moves equipment and books between the player's bag and one hero, and picks the best of what the
 * bag offers. Putting on starts from an entry of the bag, checks that the hero may use it, returns
 * the old piece and hands the new one over, after which both bag and roster are stored. Equipment
 * has a fixed place for each type. Books lie in lists where a non-removable one is innate and
 * stays, and a removable one is what the player gave the hero. ChangeAll runs the same steps over
 * all places.
 */
#include "game/heroes/HeroOutfit.h"

#include <algorithm>
#include <utility>

namespace kelmora {
namespace {

template <class Kind>
std::shared_ptr<Kind> FirstBook(const std::vector<std::shared_ptr<Kind>>& books, bool removable) {
    const auto book = std::ranges::find(books, removable, &Book::removable);
    return book == books.end() ? nullptr : *book;
}

// The first of the entries with the highest score; null when there are none.
ItemPtr BestOf(const ItemList& entries, const auto& score) {
    const auto best = std::ranges::max_element(entries, {}, score);
    // Among equal scores the entry that comes first in the bag wins.
    return best == entries.end() ? nullptr : *best;
}

int BookQuality(const ItemPtr& entry) {
    return entry->detail->quality;
}

}  // namespace

const RecordClass& ClassOf(BookKind kind) {
    return kind == BookKind::Skill ? Skill::kClass : Talent::kClass;
}

bool HeroOutfit::IsInBag(const ItemPtr& entry) const {
    // Compares pointers, not ids: the entry must be the bag's own object, because the setters then
    // erase it from the list by the same comparison.
    return std::ranges::count(player_.myInventory.list, entry) > 0;
}

bool HeroOutfit::CanWear(const Equipment& piece, EquipmentType slot) const {
    // A piece of level 25 is out of reach for a hero of level 20, however strong it is.
    return piece.type == slot && piece.level <= hero_.level;
}

int HeroOutfit::GetPower(const Equipment* piece) const {
    if (!piece) return 0;
    // The leader gets the element bonus from any piece, other heroes only from one that suits
    // their element. The same piece can therefore rank differently from hero to hero.
    if (!hero_.isLeader && !piece->Suits(hero_.fiveElement)) return piece->Power();
    return PowerConfig::Truncate((1 + Equipment::kElementAddition) * static_cast<float>(piece->Power()));
}

bool HeroOutfit::IsUpgrade(const Equipment& piece) const {
    const Equipment* worn = Worn(piece.type).get();
    // An empty slot takes anything. Otherwise the power must be strictly higher, so equal pieces
    // are not swapped back and forth.
    return !worn || GetPower(&piece) > GetPower(worn);
}

ItemPtr HeroOutfit::BestEquipment(EquipmentType slot) const {
    ItemList entries = player_.myInventory.EntriesOf(Equipment::kClass);
    // Filtered before the choice, so that a strong piece the hero cannot wear does not hide a
    // weaker one that fits.
    std::erase_if(entries, [&](const ItemPtr& entry) { return !CanWear(*entry->GetDetail<Equipment>(), slot); });
    return BestOf(entries, [this](const ItemPtr& entry) { return GetPower(entry->GetDetail<Equipment>().get()); });
}

bool HeroOutfit::HasBetterEquipment(EquipmentType slot) const {
    const ItemPtr best = BestEquipment(slot);
    return best && IsUpgrade(*best->GetDetail<Equipment>());
}

Outcome<void> HeroOutfit::SetEquipment(ItemPtr entry) {
    auto piece = IsInBag(entry) ? entry->GetDetail<Equipment>() : nullptr;
    // The slot is the piece's own, so this tests the level alone.
    if (!piece || !CanWear(*piece, piece->type)) return Refusal{};

    // The old piece returns before the new one leaves, so a full bag mails it.
    const EquipmentType slot = piece->type;
    TakeOff(slot);
    // `entry` is held by value, so it stays valid even if the caller passed an element of this
    // very list.
    std::erase(player_.myInventory.list, entry);
    hero_.equipments[EnumIndex(slot)] = std::move(piece);
    player_.myInventory.Store();
    player_.myHero.Store();
    return {};
}

void HeroOutfit::TakeOff(EquipmentType slot) {
    // The slot is emptied first, and the local pointer keeps the piece alive until the bag has it.
    auto piece = std::exchange(hero_.equipments[EnumIndex(slot)], nullptr);
    if (!piece) return;
    player_.myInventory.Add(BuildItem(std::move(piece)));
    player_.myHero.Store();
}

void HeroOutfit::TakeOffAllEquipment() {
    for (const EquipmentType slot : kEnumValues<EquipmentType>) TakeOff(slot);
}

std::shared_ptr<Book> HeroOutfit::Carried(BookKind kind) const {
    if (kind == BookKind::Skill) return FirstBook(hero_.skills, true);
    return FirstBook(hero_.talents, true);
}

bool HeroOutfit::IsSlotTaken(BookKind kind) const {
    // One book may be the innate one; a second means that the place for a carried book is in use.
    return (kind == BookKind::Skill ? hero_.skills.size() : hero_.talents.size()) > 1;
}

bool HeroOutfit::HasBetterBook(BookKind kind) const {
    const ItemPtr best = BestOf(player_.myInventory.EntriesOf(ClassOf(kind)), BookQuality);
    const auto carried = Carried(kind);
    // With no carried book the bar is quality 0, so a book has to be above that to count.
    return best && BookQuality(best) > (carried ? carried->quality : 0);
}

Outcome<void> HeroOutfit::ValidSkill(const Skill& skill) const {
    // Attack skills suit every hero. Other types are for support heroes, and then only if the
    // innate skill is of a different type.
    if (skill.type == SkillType::Attack) return {};
    if (hero_.type != HeroType::Support) return Refusal{"该类型武学只能符咒师能装备"};
    const auto innate = FirstBook(hero_.skills, false);
    if (innate && innate->type == skill.type) return Refusal{"已经携带了同类型的武学"};
    return {};
}

Outcome<void> HeroOutfit::ValidTalent(const Talent& talent) const {
    const auto innate = FirstBook(hero_.talents, false);
    // Classes are told apart by the address of their class record, not by name or quality.
    if (innate && &innate->GetClass() == &talent.GetClass()) return Refusal{"已经携带了同类型的心法"};
    const auto* normalAttack = dynamic_cast<const NormalAttackTalent*>(&talent);
    // A normal-attack talent whose action is anything but an attack is kept for support heroes;
    // talents of other classes pass.
    const bool heals = normalAttack && normalAttack->type != ActionType::Attack;
    if (heals && hero_.type != HeroType::Support) return Refusal{"该类型心法只能符咒师能装备"};
    return {};
}

Outcome<void> HeroOutfit::ValidBook(const InventoryItemDetail& book) const {
    if (const auto* skill = dynamic_cast<const Skill*>(&book)) return ValidSkill(*skill);
    if (const auto* talent = dynamic_cast<const Talent*>(&book)) return ValidTalent(*talent);
    // Anything that is neither a skill nor a talent is refused, so callers may pass any item.
    return Refusal{};
}

ItemPtr HeroOutfit::BestBook(BookKind kind) const {
    ItemList entries = player_.myInventory.EntriesOf(ClassOf(kind));
    std::erase_if(entries, [this](const ItemPtr& entry) { return !ValidBook(*entry->detail); });
    return BestOf(entries, BookQuality);
}

Outcome<void> HeroOutfit::SetBook(ItemPtr entry) {
    if (!IsInBag(entry)) return Refusal{};
    if (auto valid = ValidBook(*entry->detail); !valid) return valid;

    // The new book leaves before the old one returns, so a swap always finds room.
    std::erase(player_.myInventory.list, entry);
    // Marks the book as carried. Without it Carried would not find the book later, and it could
    // not be taken off again.
    entry->GetDetail<Book>()->removable = true;
    if (auto skill = entry->GetDetail<Skill>()) {
        // Must come before the push: with no old book to find, it would take the new one straight
        // off again.
        TakeOff(BookKind::Skill);
        hero_.skills.push_back(std::move(skill));
    } else {
        TakeOff(BookKind::Talent);
        hero_.talents.push_back(entry->GetDetail<Talent>());
    }
    player_.myInventory.Store();
    player_.myHero.Store();
    return {};
}

void HeroOutfit::TakeOff(BookKind kind) {
    const std::shared_ptr<Book> book = Carried(kind);
    if (!book) return;
    // The book lies in one of the two lists, and erasing from the other does nothing. `book` keeps
    // it alive until it is in the bag.
    std::erase(hero_.skills, book);
    std::erase(hero_.talents, book);
    player_.myInventory.Add(BuildItem(book));
    player_.myHero.Store();
}

bool HeroOutfit::ChangeAll() {
    bool changed = false;
    for (const EquipmentType slot : kEnumValues<EquipmentType>) {
        if (HasBetterEquipment(slot) && SetEquipment(BestEquipment(slot))) changed = true;
    }
    for (const BookKind kind : {BookKind::Skill, BookKind::Talent}) {
        const ItemPtr best = BestBook(kind);
        const auto carried = Carried(kind);
        // A free place takes the best usable book; a taken one changes only for higher quality.
        // With quality 3 carried, another 3 stays in the bag and a 4 is swapped in.
        const bool wanted = best && (!IsSlotTaken(kind) || (carried && carried->quality < BookQuality(best)));
        if (wanted && SetBook(best)) changed = true;
    }
    return changed;
}

void HeroOutfit::SwapSkills() {
    // With fewer than two skills there is no order to change, so nothing is stored.
    if (hero_.skills.size() < 2) return;
    std::swap(hero_.skills[0], hero_.skills[1]);
    player_.myHero.Store();
}

}  // namespace kelmora
