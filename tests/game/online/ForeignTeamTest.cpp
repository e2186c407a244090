// Another player's team comes as JSON that anyone could have written. Whatever it holds, reading it and fighting it
// ends: the battle is over within its rounds, or the team is refused before it begins.
#include "game/battle/Battle.h"
#include "game/online/TeamDetail.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

struct ResultCounter final : BattlePresenter {
    int results = 0;
    void ShowResult(const BattleResult& /*result*/) override { ++results; }
};

class ForeignTeamTest : public PlayerFixture {};

TEST_F(ForeignTeamTest, HostileValuesNeitherCrashNorHangABattle) {
    std::string many;
    for (int slot = 0; slot < 40; ++slot) many += ",null";  // far more slots than a team has
    const char* heroes[] = {
        R"({"name":"巨","level":2147483647,"star":-7,"exp":-5,"aptitude":2147483647,)"
        R"("initAttr":{"health":3e38,"attack":3e38,"defense":-3e38,"speed":3e38,"criticalStrike":-1e9}})",
        R"({"name":"负","initAttr":{"health":-1,"attack":-3e38,"speed":-3e38,"dodge":3e38,"hit":-3e38}})",
        R"({"name":"怪","type":99,"fiveElement":-4,"actionType":77,"quality":1000,)"
        R"("skills":[{"$type":"Skill, Kelmora","scopeUnit":77,"assetId":"nowhere","level":-9},)"
        R"({"$type":"Skill, Kelmora","scopeUnit":-1,"cd":-5}],"equipments":[null,null,null,null,null,null,null],)"
        R"("talentStates":[{"type":999,"value":3e38,"round":-3}],"elixirUses":[{"type":42,"level":1000000000}]})",
        R"({"name":"零","initAttr":{"health":0,"attack":0,"speed":0}})",
        R"({"name":"溢","initAttr":{"health":1e300}})",  // beyond a float: refused
    };
    Roster().SetBattleArray({Leader()});
    std::vector<std::string> fought;
    for (const char* hero : heroes) {
        for (const std::string& formation : {fmt::format("[{}]", hero), fmt::format("[{}{},{}]", hero, many, hero)}) {
            UserBattleArray team;
            team.battleArray = formation;
            team.addition = R"({"attack":"1e30","health":"-5"})";
            if (!team.ParseFormation()) continue;  // refused, which also ends it
            fought.push_back(team.heroList[0]->name);

            ResultCounter presenter;
            Battle battle(*player, {.type = BattleType::Fight, .enemyTeam = team.heroList}, presenter);
            battle.Start();
            for (int frame = 0; presenter.results == 0 && frame < 500'000; ++frame) battle.Advance(1.0 / 30);
            EXPECT_EQ(presenter.results, 1) << formation;
        }
    }
    EXPECT_THAT(fought, testing::ElementsAre("巨", "巨", "负", "负", "怪", "怪", "零", "零"));
}

TEST_F(ForeignTeamTest, ATeamOfNobodyIsNeverFought) {
    for (const char* formation : {"[]", "[null,null,null,null,null,null,null]", "{\"0\":{}}", "[1,2,3]"}) {
        UserBattleArray team;
        team.battleArray = formation;
        EXPECT_FALSE(team.ParseFormation() && TeamDetail::CanFight(team)) << formation;
    }
}

}  // namespace
}  // namespace kelmora
