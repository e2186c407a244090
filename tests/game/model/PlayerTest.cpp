/*
 * Checks the player as a whole: which one is current, the balances and counters, the live skills,
 * and the roster with its formation. The formation is stored apart from the heroes as a list of
 * ids, and reading it looks them up in the roster, so a hero that is gone leaves a gap in his
 * slot. Balances and counters are in the store at once, while the tests on the hero list step a
 * frame before they read it. After a relaunch the accessors give the new player's data, and
 * pointers taken before it are only good for comparing ids and values.
 */
#include <limits>

#include "engine/core/Log.h"
#include "game/model/EquipmentBuilder.h"
#include "game/model/Player.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsNull;
using testing::SizeIs;

using PlayerTest = PlayerFixture;
using MyAssetTest = PlayerFixture;
using MyHeroTest = PlayerFixture;

TEST_F(PlayerTest, AnOldPlayerThatEndsLateLeavesTheNewOneCurrent) {
    Player& next = Spawn<Player>(notices);
    next.Init();
    // The old player ends after the new one has been set up. Its end must clear the current player
    // only if that is still itself.
    player->GetObject().Destroy();
    Step();
    EXPECT_EQ(&Player::Current(), &next);

    next.GetObject().Destroy();
    // Find gives null where there is no player, so code that may run between two players can ask
    // it first.
    EXPECT_EQ(Player::Find(), nullptr);
}

TEST_F(PlayerTest, AnotherAccountStartsAfresh) {
    Asset().Set(Currency::Energy, 3);
    Progress().Set(&GameProgress::arenaMaxRank, 12);
    Bag().Add(Spirit());
    // The values set above belong to the first account. After the sign-in the relaunch finds
    // nothing stored and starts with the defaults: 200 energy, rank 1000 and not even a leader.
    SignIn(8);
    Relaunch();

    EXPECT_EQ(Asset().GetEnergy(), 200);
    EXPECT_EQ(Progress().arenaMaxRank, 1000);
    EXPECT_TRUE(Bag().list.empty());
    EXPECT_TRUE(Roster().list.empty());
}

TEST_F(MyAssetTest, ABalanceStaysBetweenZeroAndTheMostItCanHold) {
    Asset().Set(Currency::Jade, -50);
    Asset().Add(Currency::Energy, -500);
    // Two to the power of 40 does not fit the contribution, which stops at the largest int. Jade
    // and fairy stones have 64 bits.
    Asset().Add(Currency::Contribution, std::int64_t{1} << 40);
    Asset().Set(Currency::FairyStone, 5);
    // With 5 already held a plain sum would overflow into a negative balance, so the limit has to
    // be checked before adding.
    Asset().Add(Currency::FairyStone, std::numeric_limits<std::int64_t>::max());

    EXPECT_EQ(Asset().GetJade(), 0);
    EXPECT_EQ(Asset().GetEnergy(), 0);
    EXPECT_EQ(Asset().GetContributeVal(), std::numeric_limits<int>::max());
    EXPECT_EQ(Asset().GetFairyStone(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(MyAssetTest, OnlyGainsCountTowardsTheTotals) {
    // Setting a higher balance counts as a gain too: 600 here and 50 later make the total of 650.
    // Spending takes nothing off the total, and a refused spend changes neither.
    Asset().Set(Currency::FairyStone, 600);
    Asset().Add(Currency::Jade, 9);
    EXPECT_FALSE(Asset().Spend(Currency::FairyStone, 601));
    EXPECT_FALSE(Asset().Spend(Currency::FairyStone, -1));
    EXPECT_TRUE(Asset().Spend(Currency::FairyStone, 600));
    Asset().Add(Currency::FairyStone, 50);
    Relaunch();

    EXPECT_EQ(Asset().GetFairyStone(), 50);
    EXPECT_EQ(Progress().fairyStoneTotal, 650);
    EXPECT_EQ(Progress().jadeTotal, 9);
}

TEST_F(MyAssetTest, AnnouncesEveryBalanceButContribution) {
    int heard = 0;
    player->myAssetEvent.Subscribe(*player, [&heard] { ++heard; });

    // Contribution changes without the event, so a display that shows it cannot rely on this
    // subscription.
    Asset().Add(Currency::Contribution, 1);
    EXPECT_EQ(heard, 0);
    for (Currency currency : {Currency::Jade, Currency::FairyStone, Currency::Energy}) Asset().Add(currency, 1);
    EXPECT_EQ(heard, 3);
}

TEST_F(MyAssetTest, BalancesAndCountersAreStoredAtOnceAsPlainNumbers) {
    // Jade is beyond 32 bits on purpose. The fairy stones below zero and the skill level above the
    // top of 8 are brought into range when read, and the corrected values are what gets written
    // back.
    PlantText("myAsset", R"({"id":"A","jade":5000000000,"fairyStone":-3,"energy":7,)"
                         R"("liveSkills":[{"id":"L","type":5,"exp":"4","level":"12"}]})");
    PlantText("gameProgress", R"({"id":"G","stageIndex":41,"towerIndex":-2})");
    Relaunch();
    Asset().Add(Currency::Jade, 1);
    Progress().Add(&GameProgress::stageIndex);

    // Read without a Step, so these two records must be written by the change itself. Balances and
    // counters are plain numbers, while the skill's level and experience stay strings.
    EXPECT_EQ(StoredJson("myAsset"),
              R"({"id":"A","liveSkills":[{"id":"L","type":5,"name":null,"exp":"4","level":"8"}],"addition":null,)"
              R"("jade":5000000001,"fairyStone":0,"energy":7,"contributeVal":0})");
    EXPECT_EQ(StoredJson("gameProgress"),
              R"({"id":"G","stageIndex":42,"recruitTimes":0,"realizeTimes":0,"questIndex":0,"towerIndex":0,)"
              R"("challengeIndex":0,"invadeTimes":0,"travelTimes":0,"arenaTimes":0,"arenaMaxRank":1000,)"
              R"("jadeTotal":1,"fairyStoneTotal":0,"moneyTreeTimes":0,"craftingTimes":0,"alchemyTimes":0})");
}

TEST_F(MyAssetTest, ALiveSkillRisesOneLevelAtATimeAndStaysFullAtTheTop) {
    struct Case {
        int level, exp, gain, newLevel, newExp;
    };
    // Level 1 costs 100 and level 2 costs 200. A call raises the skill by one level at most: 350
    // pays 100 and leaves 250, although that would pay for level 2 as well. The next call, even
    // with a gain of 0, takes it to level 3 with 50. At level 8 the experience stops at 20000.
    for (const Case& c : {Case{1, 90, 9, 1, 99}, Case{1, 90, 10, 2, 0}, Case{1, 0, 350, 2, 250}, Case{2, 250, 0, 3, 50},
                          Case{8, 19990, 50, 8, 20000}}) {
        // Fetched anew in each round, because the relaunch below replaces the assets that this
        // reference points into.
        LiveSkill& skill = LiveSkillUtil::GetLiveSkill(LiveSkillType::Crafting);
        skill.level = c.level;
        skill.exp = c.exp;
        LiveSkillUtil::Upgrade(skill, c.gain);
        Relaunch();

        // A second entry would mean that the lookup had added a skill instead of finding the
        // stored one.
        ASSERT_EQ(Asset().liveSkills.size(), 1u);
        EXPECT_EQ(Asset().liveSkills[0]->level, c.newLevel) << c.exp << "+" << c.gain;
        EXPECT_EQ(Asset().liveSkills[0]->exp, c.newExp) << c.exp << "+" << c.gain;
    }
}

TEST_F(MyHeroTest, TheFormationNamesTheRostersOwnHeroes) {
    EXPECT_THAT(Roster().GetBattleArray(), Each(IsNull()));
    EXPECT_EQ(Roster().GetBattleArrayPower(), 0);

    const auto stays = AddHero(20);
    const auto leaves = AddHero();
    Roster().SetBattleArray({Leader(), nullptr, stays, leaves, nullptr});
    // The stored formation still names the removed hero, as the check below shows. Only reading it
    // turns his slot into null, and the others keep their places.
    Roster().Remove(leaves->id);
    Roster().Remove("nobody");

    EXPECT_EQ(StoredJson("myBattleArray"),
              fmt::format(R"(["{}",null,"{}","{}",null])", Leader()->id, stays->id, leaves->id));
    EXPECT_THAT(Roster().GetBattleArray(), ElementsAre(Leader(), IsNull(), stays, IsNull(), IsNull()));
    EXPECT_EQ(Roster().GetBattleArrayPower(), Leader()->GetPower() + stays->GetPower());
    Relaunch();
    // The leader and the one disciple who stayed.
    EXPECT_EQ(Roster().list.size(), 2u);
}

TEST_F(MyHeroTest, AStoredFormationOfTheWrongLengthFillsTheSlotsThatThereAre) {
    // An empty id gives an empty slot. Missing entries at the end are empty as well, and the
    // leader stays in the second slot.
    PlantText("myBattleArray", fmt::format(R"(["","{}"])", Leader()->id));
    EXPECT_THAT(Roster().GetBattleArray(), ElementsAre(IsNull(), Leader(), IsNull(), IsNull(), IsNull()));

    // The leader stands in the seventh place, past the five slots, and is left out instead of
    // being written beyond the array.
    PlantText("myBattleArray", fmt::format(R"([null,null,null,null,null,null,"{}"])", Leader()->id));
    EXPECT_THAT(Roster().GetBattleArray(), Each(IsNull()));
}

// A hero of a kind that this version does not know.
TEST_F(MyHeroTest, AHeroThatCannotBeReadCostsTheRosterNoOtherNorTheLeaderNorTheFormation) {
    const LogCapture log;
    const auto stays = AddHero(20);
    const auto unreadable = AddHero();
    Roster().SetBattleArray({unreadable, Leader(), stays, nullptr, nullptr});
    Step();
    std::string stored = StoredJson("myHeroList");
    // Goes back from the hero's id to the brace that opens his record, so that the type lands in
    // that record and in no other.
    const std::size_t hero = stored.rfind('{', stored.find(unreadable->id));
    ASSERT_NE(hero, std::string::npos);
    stored.insert(hero + 1, R"("$type":"Immortal, Kelmora",)");
    PlantText("myHeroList", stored);
    Relaunch();

    ASSERT_THAT(Roster().list, SizeIs(2));
    EXPECT_EQ(Roster().list[1]->id, stays->id);
    ASSERT_NE(Leader(), nullptr);
    EXPECT_EQ(Leader()->name, "玄枢子");
    // The slot of the lost hero is empty and the others do not move up. His id is still in the
    // stored formation but no longer matches anyone.
    EXPECT_THAT(Roster().GetBattleArray(), ElementsAre(IsNull(), Leader(), Roster().list[1], IsNull(), IsNull()));
    EXPECT_EQ(Roster().GetBattleArrayPower(), Leader()->GetPower() + stays->GetPower());
    // Saving the roster again would lose the hero for good, so the full text is kept under a key
    // of its own.
    EXPECT_EQ(store.Get("unreadable:" + Util::GetStoreKey("myHeroList")), stored);
    EXPECT_TRUE(log.Contains(unreadable->id));
}

// The leader is the likeliest to wear gear, or carry a book, that a newer version brought.
TEST_F(MyHeroTest, ALeaderWithPiecesOfUnknownKindsStaysTheLeaderWithoutThem) {
    const LogCapture log;
    const auto disciple = AddHero(20);
    Leader()->equipments[1] = EquipmentBuilder::RandomEquipment(EquipmentType::Ring, 1, ValueMode::Max);
    const std::string ringId = Leader()->equipments[1]->id;
    const std::size_t skillCount = Leader()->skills.size();
    Roster().SetBattleArray({disciple, Leader(), nullptr, nullptr, nullptr});
    Step();
    std::string stored = StoredJson("myHeroList");
    const std::size_t leader = stored.find(Leader()->id);
    // In the empty necklace slot, and before the first skill.
    const std::string emptyNecklace = R"("equipments":[null)";
    // The search starts at the leader's id, which keeps it from matching the same text in an
    // earlier record.
    const std::size_t gear = stored.find(emptyNecklace, leader);
    ASSERT_NE(gear, std::string::npos);
    stored.replace(gear, emptyNecklace.size(), R"("equipments":[{"$type":"Amulet, Kelmora","id":"Amulet_X"})");
    const std::string skills = R"("skills":[)";
    const std::size_t skill = stored.find(skills, leader);
    ASSERT_NE(skill, std::string::npos);
    stored.insert(skill + skills.size(), R"({"$type":"Meditation, Kelmora","id":"Meditation_X"},)");
    PlantText("myHeroList", stored);
    Relaunch();

    ASSERT_THAT(Roster().list, SizeIs(2));
    ASSERT_NE(Leader(), nullptr);
    EXPECT_EQ(Leader()->name, "玄枢子");
    // An unknown piece of gear leaves its slot empty, so the ring stays at index 1. An unknown
    // skill is dropped from its list, which is back to its former length.
    EXPECT_EQ(Leader()->equipments[0], nullptr);
    ASSERT_NE(Leader()->equipments[1], nullptr);
    EXPECT_EQ(Leader()->equipments[1]->id, ringId);
    EXPECT_EQ(Leader()->skills.size(), skillCount);
    EXPECT_THAT(Roster().GetBattleArray(), ElementsAre(Roster().list[1], Leader(), IsNull(), IsNull(), IsNull()));
    const std::string sideKey = "unreadable:" + Util::GetStoreKey("myHeroList");
    EXPECT_EQ(store.Get(sideKey), stored);
    EXPECT_TRUE(log.Contains("Amulet_X"));
    EXPECT_TRUE(log.Contains("Meditation_X"));

    // The award saves the roster, which keeps the leader.
    const int levelBefore = Leader()->level;
    const int expBefore = Leader()->exp;
    // The leader gains by level or by experience. Here 100 passes level 1, which costs 50, so the
    // level alone would do; the check accepts either.
    Bag().Add(DirectExp(), 100);
    Relaunch();
    ASSERT_NE(Leader(), nullptr);
    EXPECT_TRUE(Leader()->level > levelBefore || Leader()->exp > expBefore);
    ASSERT_NE(Leader()->equipments[1], nullptr);
    // The second relaunch reads a roster without unknown pieces and must not replace the copy kept
    // from the first.
    EXPECT_EQ(store.Get(sideKey), stored);
}

TEST_F(MyHeroTest, RulesThatNeedALeaderGetByWithoutOne) {
    Roster().Remove(Leader()->id);
    const auto disciple = AddHero(50);
    Bag().Add(DirectExp(), 100);

    // Without a leader the experience goes to nobody; it does not fall to the next hero in the
    // list.
    EXPECT_EQ(disciple->exp, 0);
    // Rules that go by the leader's level get 1, and a signed piece gets an empty author.
    EXPECT_EQ(Roster().LeaderLevel(), 1);
    EXPECT_EQ(EquipmentBuilder::RandomEquipment(EquipmentType::Ring, 1, ValueMode::Max, true)->author, "");
}

}  // namespace
}  // namespace kelmora
