/*
 * Checks what a hero wears and carries, and what happens to it when the hero is reborn or hands
 * his growth on to another. HeroOutfit moves pieces and books between the hero and the bag, with
 * the mail as overflow for pieces, while HeroRenewal handles rebirth and inheritance. Single rules
 * come first, then a test that refusals change nothing, and last a long random run. That run
 * relies on Census, which collects the ids of gear and books from the bag, the mail and the
 * roster, so that a lost or doubled one shows up.
 */
#include <random>
#include <set>

#include <gmock/gmock.h>

#include "game/heroes/HeroGrowth.h"
#include "game/heroes/HeroOutfit.h"
#include "game/heroes/HeroRenewal.h"
#include "support/game/LateGame.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

using testing::ElementsAre;

class HeroOutfitTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        hero = AddRedHero(10);
        // Class, element and the two innate books are fixed because the tests depend on them:
        // class decides which books suit, element which rings get a bonus, and the innate books
        // which kinds count as duplicates.
        hero->type = HeroType::Warrior;
        hero->fiveElement = FiveElement::Jin;
        hero->skills = {Innate(std::make_shared<Skill>(SkillType::Revive))};
        hero->talents = {Innate(std::make_shared<Rage>())};
    }

    std::shared_ptr<HeroInfo> AddRedHero(int level) {
        auto added = AddHero(level);
        added->quality = kMaxQuality;
        return added;
    }

    template <class Kind>
    static std::shared_ptr<Kind> Innate(std::shared_ptr<Kind> book) {
        book->removable = false;
        return book;
    }

    // Returns the entry as well as adding it, so that a test can later compare its detail with
    // what the hero wears.
    ItemPtr Give(std::shared_ptr<InventoryItemDetail> detail, int quality = 0) {
        detail->quality = quality;
        ItemPtr entry = BuildItem(std::move(detail));
        Bag().Add(entry);
        return entry;
    }
    ItemPtr GiveSkill(SkillType type, int quality = 0) { return Give(std::make_shared<Skill>(type), quality); }
    // Attack counts at face value in a piece's power.
    ItemPtr GiveRing(FiveElement element, float attack, int level = 1) {
        auto ring = std::make_shared<Equipment>();
        ring->type = EquipmentType::Ring;
        ring->fiveElement = element;
        ring->level = level;
        ring->attr.attack = attack;
        return Give(ring);
    }

    HeroOutfit Outfit() const { return {*player, *hero}; }

    // The id of every piece and book, wherever it is.
    std::multiset<std::string> Census() const {
        // A multiset keeps repeated ids, so a doubled piece changes the result just as a lost one
        // does.
        std::multiset<std::string> ids;
        for (const ItemPtr& entry : Bag().list) {
            // Entries with addFlag set are left out, since the census follows single pieces and
            // books.
            if (!entry->detail->addFlag) ids.insert(entry->detail->id);
        }
        for (const auto& mail : notices.mails) ids.insert(mail.item->detail->id);
        for (const auto& member : Roster().list) {
            for (const auto& skill : member->skills) ids.insert(skill->id);
            for (const auto& talent : member->talents) ids.insert(talent->id);
            for (const auto& piece : member->equipments) {
                if (piece) ids.insert(piece->id);
            }
        }
        return ids;
    }

    std::shared_ptr<HeroInfo> hero;
};

TEST_F(HeroOutfitTest, ChangeAllWearsWhatIsStrongestOnThisHero) {
    const auto worn = [this] { return Outfit().Worn(EquipmentType::Ring); };
    // The hero is Jin, so this Mu ring counts at its plain 1100. A Jin ring gets 15 percent more
    // on him, which is why 1000 beats it below with 1150.
    const ItemPtr foreign = GiveRing(FiveElement::Mu, 1100);
    // Level 11 is above the hero's 10. Despite its strength the ring is refused, passed over by
    // ChangeAll and not reported as better.
    const ItemPtr tooHigh = GiveRing(FiveElement::Jin, 9000, 11);
    EXPECT_FALSE(Outfit().SetEquipment(tooHigh));
    EXPECT_TRUE(Outfit().ChangeAll());
    EXPECT_EQ(worn(), foreign->detail);
    EXPECT_FALSE(Outfit().HasBetterEquipment(EquipmentType::Ring));

    GiveRing(FiveElement::Jin, 1000);
    const ItemPtr newer = GiveRing(FiveElement::Jin, 1000);
    EXPECT_TRUE(Outfit().ChangeAll());
    EXPECT_EQ(worn(), newer->detail);
    EXPECT_EQ(Outfit().GetPower(worn().get()), 1150);
    EXPECT_FALSE(Outfit().ChangeAll()) << "an equal piece stays in the bag";

    // The same Mu ring is worth 1100 * 1.15 = 1265 on the leader, so power belongs to the pair of
    // piece and hero and not to the piece alone.
    EXPECT_EQ(HeroOutfit(*player, *Leader()).GetPower(foreign->GetDetail<Equipment>().get()), 1265);
}

TEST_F(HeroOutfitTest, ASwapInAFullBagMailsTheOldPieceButNotTheOldBook) {
    const ItemPtr old = GiveRing(FiveElement::Mu, 1);
    GiveSkill(SkillType::Attack);
    Outfit().ChangeAll();
    const ItemPtr ring = GiveRing(FiveElement::Mu, 2);
    // Pieces and books have separate room in the bag, so both kinds are filled up before the
    // swaps.
    FillBagWithEquipment();
    while (Bag().HasRoomForBooks()) GiveSkill(SkillType::Attack);

    ASSERT_TRUE(Outfit().SetBook(Bag().list.front()));
    ASSERT_TRUE(Outfit().SetEquipment(ring));
    // One mail after two swaps: the old ring was sent, while the old book found its way back into
    // the bag.
    ASSERT_EQ(notices.mails.size(), 1u);
    EXPECT_EQ(notices.mails[0].item->id, old->id);
}

TEST_F(HeroOutfitTest, BooksMustSuitTheClassAndDifferFromTheInnateOnes) {
    auto healingBlow = std::make_shared<NormalAttackTalent>();
    // Picks the action type by its position, so reordering that enum changes which class this
    // talent suits.
    healingBlow->type = kEnumValues<ActionType>[1];
    const ItemList books = {GiveSkill(SkillType::Restore), GiveSkill(SkillType::Revive),
                            Give(std::make_shared<Rage>(), 1), Give(healingBlow)};
    const auto refusals = [&] {
        std::vector<std::string> texts;
        for (const ItemPtr& book : books) texts.push_back(Outfit().SetBook(book).RefusalText());
        return texts;
    };

    // Class is checked before duplicates: Revive is refused here for the class, and only after the
    // hero becomes Support for matching his innate skill.
    EXPECT_THAT(refusals(), ElementsAre("该类型武学只能符咒师能装备", "该类型武学只能符咒师能装备",
                                        "已经携带了同类型的心法", "该类型心法只能符咒师能装备"));
    EXPECT_FALSE(Outfit().ChangeAll());
    // True although no talent in the bag can be put on, so a better book being reported does not
    // promise that ChangeAll will change anything.
    EXPECT_TRUE(Outfit().HasBetterBook(BookKind::Talent));
    EXPECT_EQ(Bag().BookCount(), 4);

    hero->type = HeroType::Support;
    // The calls really equip, so the first and last book are now carried next to the innate ones.
    EXPECT_THAT(refusals(), ElementsAre("", "已经携带了同类型的武学", "已经携带了同类型的心法", ""));
}

TEST_F(HeroOutfitTest, ChangeAllReplacesABookByABetterOneAndALoneTalentByAny) {
    // Without his innate Rage, the hero can take the Rage talents given below, which would
    // otherwise be refused as duplicates.
    hero->talents.clear();
    const ItemPtr skill = Give(Innate(std::make_shared<Skill>()), 2);
    Give(std::make_shared<Rage>(), 4);
    Outfit().ChangeAll();
    EXPECT_EQ(Outfit().Carried(BookKind::Skill), skill->detail) << "a book from the bag can be taken off again";

    GiveSkill(SkillType::Attack, 2);
    // Quality 1 against the 4 given before: a talent with no innate one beside it is exchanged
    // whatever the quality. The skill of equal quality given just above must not replace the
    // carried one.
    const ItemPtr lesser = Give(std::make_shared<Rage>(), 1);
    Outfit().ChangeAll();
    EXPECT_EQ(Outfit().Carried(BookKind::Skill), skill->detail);
    EXPECT_EQ(Outfit().Carried(BookKind::Talent), lesser->detail);

    const ItemPtr better = GiveSkill(SkillType::Attack, 3);
    Outfit().ChangeAll();
    EXPECT_EQ(Outfit().Carried(BookKind::Skill), better->detail);
}

TEST_F(HeroOutfitTest, RebirthRefundsExperienceInTheLargestElixirs) {
    EXPECT_EQ(HeroRenewal::Rebirth(*player, *Leader()).RefusalText(), "掌门不能重生");
    struct Case {
        int level, exp;
        std::vector<int> byGrade;
    };
    // Level 5 with 30 experience stands for 500 + 30, which pays one elixir of 500 and drops the
    // 30. Level 2 has not earned enough for even the smallest.
    for (const Case& c : {Case{30, 1500, {1, 2, 0, 2}}, Case{2, 0, {0, 0, 0, 0}}, Case{5, 30, {1, 0, 0, 0}}}) {
        Bag().list.clear();
        hero->SetLevel(c.level);
        hero->AddExp(c.exp);
        ASSERT_TRUE(HeroRenewal::Rebirth(*player, *hero));

        std::vector<int> stock;
        for (const ItemPtr& stack : HeroGrowth(*player, *hero).GetExpElixirList()) stock.push_back(stack->count);
        EXPECT_EQ(stock, c.byGrade) << c.level;
        // Doubles as a check that the first rebirth brought the hero down to level 1.
        EXPECT_EQ(HeroRenewal::Rebirth(*player, *hero).RefusalText(), "1级无法重生");
    }
}

TEST_F(HeroOutfitTest, InheritanceMovesLevelStarsAndElixirsAndEmptiesTheSource) {
    hero->level = 120;
    hero->star = 5;
    hero->elixirUses.assign(3, {ElixirType::Attack, StateType::Attack, 1});
    GiveRing(FiveElement::Mu, 1);
    GiveSkill(SkillType::Attack);
    Outfit().ChangeAll();
    auto heir = AddRedHero(200);
    // The heir starts above the source in both level and stars, so the result of 120 and 5 shows
    // that his values are replaced and the higher ones not kept.
    heir->star = 7;

    // One stone short of the price of 20. The refusals about who takes part still come first, so
    // they are checked before the stones.
    Bag().Add(ExtendStone(), 19);
    EXPECT_EQ(HeroRenewal::Extend(*player, *Leader(), *heir).RefusalText(), "掌门不能继承");
    EXPECT_EQ(HeroRenewal::Extend(*player, *hero, *Leader()).RefusalText(), "请选择要继承的弟子");
    EXPECT_EQ(HeroRenewal::Extend(*player, *hero, *hero).RefusalText(), "请选择要继承的弟子");
    EXPECT_EQ(HeroRenewal::Extend(*player, *hero, *heir).RefusalText(), "仙魂碧玺不足");
    Bag().Add(ExtendStone(), 1);
    ASSERT_TRUE(HeroRenewal::Extend(*player, *hero, *heir));

    Relaunch();
    const auto growth = [this](const std::string& id) {
        // Looks the heroes up by id because the pointers held by the test date from before the
        // relaunch.
        const auto stored = Roster().Find(id);
        return std::vector<int>{stored->level, stored->star, static_cast<int>(stored->elixirUses.size())};
    };
    EXPECT_THAT(growth(heir->id), ElementsAre(120, 5, 3));
    EXPECT_THAT(growth(hero->id), ElementsAre(1, 0, 0));
    // What the source wore goes back to the bag and does not pass to the heir.
    EXPECT_EQ(Bag().EquipmentCount(), 1);
    EXPECT_EQ(Bag().BookCount(), 1);
    EXPECT_EQ(Bag().Count<ExtendStone>(), 0);
}

TEST_F(HeroOutfitTest, EveryRefusalLeavesTheSaveAsItWas) {
    GiveRing(FiveElement::Mu, 1);
    GiveSkill(SkillType::Attack);
    Outfit().ChangeAll();
    const ItemPtr tooHigh = GiveRing(FiveElement::Jin, 9000, 11);
    const ItemPtr healing = GiveSkill(SkillType::Restore);
    const ItemPtr elsewhere = BuildItem(std::make_shared<Equipment>());
    const auto newcomer = AddRedHero(1);
    auto heir = AddRedHero(50);
    Bag().Add(ExtendStone(), 19);
    Step();
    const auto snapshot = [this] {
        return ToJson(Roster().list) + ToJson(Bag().list) + StoredJson("myHeroList") + StoredJson("myInventoryList");
    };
    // Taken once, after a Step like the comparisons below, so each refusal is measured against the
    // same untouched state.
    const std::string before = snapshot();

    const std::vector<std::pair<std::function<Outcome<void>()>, std::string>> refusals = {
        {[&] { return Outfit().SetEquipment(tooHigh); }, ""},
        {[&] { return Outfit().SetEquipment(elsewhere); }, ""},
        {[&] { return Outfit().SetBook(healing); }, "该类型武学只能符咒师能装备"},
        {[&] { return HeroRenewal::Rebirth(*player, *Leader()); }, "掌门不能重生"},
        {[&] { return HeroRenewal::Rebirth(*player, *newcomer); }, "1级无法重生"},
        {[&] { return HeroRenewal::Extend(*player, *Leader(), *heir); }, "掌门不能继承"},
        {[&] { return HeroRenewal::Extend(*player, *hero, *hero); }, "请选择要继承的弟子"},
        {[&] { return HeroRenewal::Extend(*player, *hero, *heir); }, "仙魂碧玺不足"},
    };
    for (const auto& [action, text] : refusals) {
        const Outcome<void> outcome = action();
        Step();
        EXPECT_FALSE(outcome) << text;
        EXPECT_EQ(outcome.RefusalText(), text);
        EXPECT_TRUE(snapshot() == before) << text;
    }
}

TEST_F(HeroOutfitTest, NoSequenceOfChangesLosesOrDoublesAPieceOrABook) {
    LateGame::Fill(*player);
    Roster().list.resize(4);
    // The roster was cut to four by hand, so it is stored here. Otherwise a Relaunch in the run
    // could bring back heroes that the census below did not count.
    Roster().Store();
    // Enough for the whole run: even 600 inheritances at 20 stones each would use 12,000.
    Bag().Add(ExtendStone(), 99999);
    const auto owned = Census();

    // The fixed seed gives the same sequence on each run, so a failing step can be reproduced.
    std::mt19937 random(8);
    // Returns a copy, so the chosen entry stays alive while a move changes the list it came from.
    // The list must not be empty, as the remainder would divide by zero.
    const auto any = [&](const auto& choices) { return choices[random() % choices.size()]; };
    // The moves capture by reference and read hero when they run, so they act on the hero picked
    // for that step. The move to level 240 makes up for rebirth and inheritance, which drop heroes
    // to level 1, where high pieces can't be worn and another rebirth is refused.
    const std::vector<std::function<void()>> moves = {
        [&] { std::ignore = Outfit().SetEquipment(any(Bag().list)); },
        [&] { std::ignore = Outfit().SetBook(any(Bag().list)); },
        [&] { Outfit().TakeOff(any(kEnumValues<EquipmentType>)); },
        [&] {
            Outfit().TakeOff(any(std::array{BookKind::Skill, BookKind::Talent}));
        },
        [&] { Outfit().ChangeAll(); },
        [&] { std::ignore = HeroRenewal::Rebirth(*player, *hero); },
        [&] { std::ignore = HeroRenewal::Extend(*player, *hero, *any(Roster().list)); },
        [&] { hero->SetLevel(240); },
        [&] { notices.mailboxFull = !notices.mailboxFull; },
        [&] { Relaunch(); },
    };
    for (int step = 0; step < 600; ++step) {
        // Picked anew before each move, so a pointer from before a Relaunch is never used after
        // it.
        hero = any(Roster().list);
        any(moves)();
        // Checked after each move and stops at the first difference, so the step printed is the
        // one that broke the count.
        ASSERT_TRUE(Census() == owned) << "after step " << step;
    }
    // Makes sure the run filled the bag far enough to send mail, or that path would have gone
    // untested.
    EXPECT_FALSE(notices.mails.empty());
}

}  // namespace
}  // namespace kelmora
