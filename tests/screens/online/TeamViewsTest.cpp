// The power list, another player's detail and the arena, against replies that the test writes.
#include "engine/ui/Text.h"
#include "game/online/ArenaSeason.h"
#include "screens/shell/GameManager.h"
#include "support/screens/ScreenFixture.h"

namespace kelmora {
namespace {

using testing::Contains;
using testing::Not;

// The default score suits the power list, where it plays no part; the arena tests pass 1100 to
// tell their teams apart.
TeamPtr Team(int userId, std::string nickName, int integral = 1000) {
    auto team = std::make_shared<UserBattleArray>();
    team->userId = userId;
    team->nickName = std::move(nickName);
    team->integral = integral;
    return team;
}

// The formation text of a team whose slots 2 and 4 are empty.
std::string Formation() {
    return R"([{"name":"<b>甲</b>"},null,{"name":"丙"},null,{"name":"戊"}])";
}

class TeamViewsTest : public ScreenFixture {
protected:
    TeamViewsTest() {
        CreatePlayer();
        Enter("Home");
    }

    // The click sends the request and Answer then replies to it, so the order matters. The home
    // view must be open for the button to be there.
    void ShowPowerList(const std::vector<TeamPtr>& ranking) {
        Click("RankBtn");
        network.Answer("listTopByPower", 200, Envelope(ranking));
        Step(2);
    }
    // The n-th row of the power list, from 0.
    Widget Row(int n) {
        int index = 0;
        for (Object& row : Find("UserWrapper")->Children()) {
            if (index++ == n) return row;
        }
        // Throwing fails the test at once, where a default row would let a later click go astray.
        throw std::out_of_range("no such row");
    }
    // The reply carries only the formation, so a name or level shown in the detail has to come
    // from the row that was clicked. The id in the address ties the answer to the request for that
    // one player.
    void AnswerDetail(int userId, std::string formation) {
        UserBattleArray reply;
        reply.battleArray = std::move(formation);
        network.Answer(fmt::format("getDetail?userId={}", userId), 200, Envelope(reply));
        Step(3);
    }
};

TEST_F(TeamViewsTest, ThePowerListNamesThePlayersPlace) {
    ShowPowerList({Team(kUserId, "玄枢子"), Team(3, "<color=red>乙</color>")});
    EXPECT_THAT(Texts(), Contains("我的排名：第1名"));
    EXPECT_THAT(Texts(), Contains("<color=red>乙</color> 1级"));

    Enter("Home");
    // The ranking leaves the player out, so the line must say so and not give a place.
    ShowPowerList({Team(3, "乙")});
    EXPECT_THAT(Texts(), Contains("我的排名：未上榜"));
}

TEST_F(TeamViewsTest, ADetailOpensOnceItsFormationCameAndOffersADuelOnlyAgainstOthers) {
    ShowPowerList({Team(kUserId, "玄枢子"), Team(3, "乙")});
    Click(Row(1));
    Click(Row(0));  // dropped while the first runs
    // Only the request for player 3 went out; the click on the own row is not made up for later.
    EXPECT_EQ(network.CountOf("getDetail"), 1);
    AnswerDetail(3, Formation());

    const Widget slots = Find("Position");
    // Empty slots keep their place: the members stand in 1, 3 and 5 and do not move up into 2 and
    // 3.
    for (const auto& [slot, shown] : {std::pair{"1", true}, {"2", false}, {"3", true}, {"4", false}, {"5", true}}) {
        EXPECT_EQ(slots[slot]["Member"].IsShown(), shown) << slot;
    }
    EXPECT_THAT(Texts(), Contains("<b>甲</b>"));
    Click("BattleBtn");
    Step(2);
    EXPECT_EQ(GameManager::gm->battleType, BattleType::Fight);
    EXPECT_EQ(GameManager::gm->enemyBattleArray->nickName, "乙");
    EXPECT_EQ(GameManager::gm->fromScene, "Home");

    Enter("Home");
    ShowPowerList({Team(kUserId, "玄枢子")});
    Click(Row(0));
    AnswerDetail(kUserId, Formation());
    // The own team can be looked at but not fought.
    EXPECT_FALSE(Find("UserDetailPopup")["BattleBtn"].IsShown());
    Click(Find("Position")["1"]["Member"]["Tap"]);
    Step(2);
    EXPECT_EQ(Find("HeroDetailPopup")["HeroName"].As<Text>().VisibleText(), "<b>甲</b>");
}

TEST_F(TeamViewsTest, ATeamOfFiveEmptySlotsOpensItsDetailAlsoForTheOwnRowButOffersNoBattle) {
    // Five nulls are valid text that names nobody. This must stay distinct from a missing
    // formation, which counts as unreadable and is covered in the arena test.
    const std::string nobody = "[null,null,null,null,null]";
    ShowPowerList({Team(kUserId, "玄枢子"), Team(3, "乙")});
    Click(Row(1));
    AnswerDetail(3, nobody);
    const Widget detail = Find("UserDetailPopup");
    for (const char* slot : {"1", "2", "3", "4", "5"}) {
        // The slots themselves are shown, and only the members inside them are hidden.
        EXPECT_TRUE(detail["Position"][slot].IsShown()) << slot;
        EXPECT_FALSE(detail["Position"][slot]["Member"].IsShown()) << slot;
    }
    EXPECT_EQ(detail["Name"].As<Text>().VisibleText(), "乙 1级");
    EXPECT_EQ(detail["Power"].As<Text>().VisibleText(), "战力 0");
    EXPECT_THAT(Texts(), Not(Contains(std::string(TeamDetail::kUnreadableText))));
    Click("BattleBtn");
    Step(2);
    EXPECT_THAT(Texts(), Contains("对方尚未布置阵容"));
    // The press gives a message and must leave the battle type alone, since there is nobody to
    // fight.
    EXPECT_NE(GameManager::gm->battleType, BattleType::Fight);

    Enter("Home");
    ShowPowerList({Team(kUserId, "玄枢子")});
    Click(Row(0));
    AnswerDetail(kUserId, nobody);
    EXPECT_EQ(Find("UserDetailPopup")["Name"].As<Text>().VisibleText(), "玄枢子 1级");
    EXPECT_FALSE(Find("UserDetailPopup")["BattleBtn"].IsShown());
}

TEST_F(TeamViewsTest, TheArenaSpendsATryOnlyOnABattleThatBegins) {
    Util::SetStore("myBattleArray", std::vector{Player::Current().myHero.Leader()->id});
    Enter("Arena");
    auto mine = Team(kUserId, "玄枢子", 1100);
    mine->state = UserBattleArray::kSeasonRunning;
    // Three days of 86,400 seconds after the start time, which the view shows as 3天.
    mine->endTime = {kStartTime + 86'400 * 3};
    network.Answer("listTopByIntegral", 200, Envelope(std::vector{mine, Team(3, "乙", 1100), Team(4, "丙", 1100)}));
    Step(2);
    EXPECT_THAT(Texts(), Contains("我的排名 -"));
    EXPECT_THAT(Texts(), Contains("结束时间：3天"));

    // Opponents are drawn at random, so the list is refreshed until one with the ranked teams'
    // score turns up, at most 50 times. The assertion below stops the test if none did.
    for (int draw = 0; draw < 50 && std::ranges::count(Texts(), "积分 1100") == 0; ++draw) Click("RefreshBtn");
    ASSERT_THAT(Texts(), Contains("积分 1100"));  // a ranked opponent comes first
    Click(Find("UserWrapper")["Btn"]);
    // Which opponent was drawn is not known in advance, so the address is kept and the id behind
    // its equals sign is read from it later, for example 3 from getDetail?userId=3.
    const std::string ask = network.requests.back().url;
    network.Answer("getDetail", 200, Envelope(UserBattleArray{}));  // no formation text: unreadable
    Step(2);
    EXPECT_THAT(Texts(), Contains(std::string(TeamDetail::kUnreadableText)));
    // The try is counted when the battle begins, not when the button is pressed, so an unreadable
    // opponent costs nothing.
    EXPECT_EQ(ArenaSeason::BattleTimes().currentTimes, 0);

    // The same button works again after the failed attempt and asks for the same opponent, now
    // with a readable formation.
    Click(Find("UserWrapper")["Btn"]);
    AnswerDetail(std::stoi(ask.substr(ask.find('=') + 1)), Formation());
    EXPECT_EQ(ArenaSeason::BattleTimes().currentTimes, 1);
    EXPECT_EQ(GameManager::gm->battleType, BattleType::Arena);
    // The player's own score is carried into the battle from the ranking's entry.
    EXPECT_EQ(GameManager::gm->myBattleArray->integral, 1100);
}

TEST_F(TeamViewsTest, TheArenasRecordsComeEvenWhenAskedForBeforeItsRanking) {
    Enter("Arena");
    // Pressed while the ranking is still on its way. The press must not be lost: the records are
    // answered only after the ranking has arrived.
    Click("RecordBtn");
    network.Answer("listTopByIntegral", 200, Envelope(std::vector{Team(kUserId, "玄枢子")}));
    Step(2);
    RecordItem won;
    // The player is the source of this battle, so the line is told from that side and uses the
    // source's change of 12.
    won.sourceUserId = kUserId;
    won.targetNickName = "<b>乙</b>";
    won.sourceChangeIntegral = 12;
    network.Answer("/userBattleArray/record", 200, Envelope(std::vector{won}));
    Step(2);
    EXPECT_THAT(Texts(), Contains("你战胜了<b>乙</b>，积分+12"));
}

}  // namespace
}  // namespace kelmora
