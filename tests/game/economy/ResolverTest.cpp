/*
 * Checks which belongings the Resolver offers, what they would yield and what resolving them
 * really changes. Own puts a piece into the bag, and ChooseAll builds a Resolver of one kind with
 * its candidates chosen. GetResolveResult only works out the yield, so a test can ask for it again
 * and again while adding pieces; DoResolve carries it out. Tests of the lasting result relaunch
 * first and then look at the bag, the roster and the mails.
 */
#include "game/economy/LiveSkillTask.h"
#include "game/economy/Resolver.h"
#include "game/economy/Travel.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

using Texts = std::vector<std::string>;

class ResolverTest : public PlayerFixture {
protected:
    // Heroes who are gathering are known through this system, so it has to be there before a test
    // can hand it a task.
    void AddSystems(Object& manager) override { manager.AddComponent<LiveSkillTask>(); }

    // Returns the very item that was given to the bag, so tests can change its detail afterwards
    // and compare candidate lists by pointer.
    template <class Detail>
    ItemPtr Own(int quality, int star = 0) {
        const auto detail = std::make_shared<Detail>();
        detail->quality = quality;
        detail->star = star;
        const ItemPtr entry = BuildItem(detail);
        Bag().Add(entry);
        return entry;
    }

    // With every candidate of that kind chosen.
    Resolver ChooseAll(Resolver::Kind kind) const {
        Resolver resolver(*player);
        // The kind is set before anything is chosen, because ChangeType empties the choice.
        resolver.ChangeType(kind);
        for (const ItemPtr& entry : resolver.Candidates()) resolver.Toggle(entry);
        return resolver;
    }

    Texts YieldOfAll(Resolver::Kind kind) const { return Summary(ChooseAll(kind).GetResolveResult()); }
};

TEST_F(ResolverTest, YieldsAddUpAndLeaveOutWhatComesToNothing) {
    Own<Equipment>(1)->GetDetail<Equipment>()->level = 20;
    EXPECT_EQ(YieldOfAll(Resolver::Kind::Equipment), Texts{"FairyStone x70"});
    Own<Equipment>(2, 3)->GetDetail<Equipment>()->level = 35;
    // The first piece is still in the bag, so its 70 stones are part of the 1705. It gave no
    // enhancement stones, and its own result above has no entry with a count of zero for them.
    EXPECT_EQ(YieldOfAll(Resolver::Kind::Equipment), (Texts{"EnhancementStone x43", "FairyStone x1705"}));

    Own<Skill>(3, 4);
    Own<Talent>(1);
    EXPECT_EQ(YieldOfAll(Resolver::Kind::Book), Texts{"BookFragment x80"});

    Own<HeroInfo>(3, 2);
    EXPECT_EQ(YieldOfAll(Resolver::Kind::Hero), (Texts{"StarStone x180", "Spirit x38"}));
    EXPECT_FALSE(ChooseAll(Resolver::Kind::Hero).IncludesRed());
    Own<HeroInfo>(4);
    // The hero of quality 4 adds 40 star stones and 8 spirit to the 180 and 38 of the hero before,
    // and is the one that makes the choice include red.
    EXPECT_EQ(YieldOfAll(Resolver::Kind::Hero), (Texts{"StarStone x220", "Spirit x46"}));
    EXPECT_TRUE(ChooseAll(Resolver::Kind::Hero).IncludesRed());
}

TEST_F(ResolverTest, OnlyIdleUnlockedHeroesAreOffered) {
    Roster().SetBattleArray({AddHero()});
    AddHero()->lockFlag = true;
    const auto gathering = std::make_shared<LiveSkillTaskItem>();
    gathering->heroId = AddHero()->id;
    player->System<LiveSkillTask>().AddTask(gathering);
    EXPECT_TRUE(Travel(*player).Send({AddHero()}));
    // The trip is over but its awards have not been collected, and a hero in that state still
    // counts as busy.
    Travel(*player).EndAll();
    const auto idle = AddHero();

    const Resolver resolver(*player);

    ASSERT_EQ(resolver.Candidates().size(), 1);
    EXPECT_EQ(resolver.Candidates()[0]->detail, idle);
}

TEST_F(ResolverTest, AQualityButtonTouchesOnlyItsOwnQuality) {
    const ItemPtr weakPurple = Own<Equipment>(2);
    const ItemPtr strongPurple = Own<Equipment>(2);
    // The attack makes this piece the stronger of two equal in quality, which settles their order:
    // candidates run from low to high quality and, within a quality, from weak to strong. The
    // locked piece of the same quality is not offered at all.
    strongPurple->GetDetail<Equipment>()->attr.attack = 100;
    const ItemPtr gold = Own<Equipment>(3);
    const ItemPtr white = Own<Equipment>(0);
    Own<Equipment>(2)->detail->lockFlag = true;
    Resolver resolver(*player);
    resolver.ChangeType(Resolver::Kind::Equipment);
    EXPECT_EQ(resolver.Candidates(), (ItemList{white, weakPurple, strongPurple, gold}));

    resolver.Toggle(strongPurple);
    resolver.Toggle(white);
    resolver.ToggleQuality(2);
    resolver.ToggleQuality(3);
    // One purple piece had been chosen by hand, and the button adds the missing one instead of
    // flipping both. Chosen follows the order of the candidates, not the order of the clicks.
    EXPECT_EQ(resolver.Chosen(), (ItemList{white, weakPurple, strongPurple, gold}));
    resolver.ToggleQuality(2);
    // With the whole quality chosen, the second press clears it, the piece chosen by hand
    // included, and leaves white and gold alone.
    EXPECT_EQ(resolver.Chosen(), (ItemList{white, gold}));

    resolver.ChangeType(Resolver::Kind::Book);
    EXPECT_TRUE(resolver.Chosen().empty());
    EXPECT_FALSE(resolver.IsQualityOn(3));
}

TEST_F(ResolverTest, ResolvingPaysOnceAndIsSaved) {
    Own<Skill>(2);
    Resolver resolver = ChooseAll(Resolver::Kind::Book);

    EXPECT_TRUE(resolver.DoResolve());
    EXPECT_FALSE(resolver.DoResolve());
    Relaunch();

    // The bag's whole list is compared, so this shows at once that the book is gone, that the
    // fragments were saved and that the second call did not pay another 20.
    EXPECT_EQ(Summary(Bag().list), Texts{"BookFragment x20"});
}

TEST_F(ResolverTest, ADismissedHeroHandsBackGearAndRemovableBooksWhereverTheyStand) {
    const auto hero = AddHero();
    const auto skill = std::make_shared<Skill>();
    const auto talent = std::make_shared<Talent>();
    const auto piece = std::make_shared<Equipment>();
    hero->skills.insert(hero->skills.begin(), skill);
    hero->talents = {talent};
    // The empty first slot must be stepped over without ending the search, or the piece behind it
    // would be lost with the hero.
    hero->equipments = {nullptr, piece};
    // With no room left for equipment, the returned piece has to travel by mail, while the books
    // still go into the bag.
    FillBagWithEquipment();

    ASSERT_TRUE(ChooseAll(Resolver::Kind::Hero).DoResolve());
    Relaunch();

    EXPECT_FALSE(Roster().Find(hero->id));
    EXPECT_TRUE(Bag().Has(skill->id));
    EXPECT_TRUE(Bag().Has(talent->id));
    // Exactly the two books added above come back; whatever else stood in the hero's skills is not
    // handed out.
    EXPECT_EQ(Bag().BookCount(), 2);
    ASSERT_EQ(notices.mails.size(), 1);
    EXPECT_EQ(notices.mails[0].item->id, piece->id);
}

}  // namespace
}  // namespace kelmora
