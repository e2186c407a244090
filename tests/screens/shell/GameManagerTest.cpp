/*
 * Checks what the manager does across scenes: how long it lives, what it asks the server and when,
 * and which notices it puts on the canvas. The tests enter scenes, move the clock or the focus,
 * answer the waiting requests by hand, and then count requests or read the texts in view. Several
 * limits are tested from both sides, so the waits and clock values belong together and can't be
 * changed singly. The last test covers the badges, whose lit state comes from a function that the
 * test supplies.
 */
#include "engine/ui/ScreenSleep.h"
#include "game/model/AppInfo.h"
#include "game/model/Goods.h"
#include "game/model/UserBattleArray.h"
#include "screens/shell/RedPointSystem.h"
#include "support/screens/ScreenFixture.h"

namespace kelmora {
namespace {

using testing::Contains;
using testing::Not;

class GameManagerTest : public ScreenFixture {
protected:
    GameManagerTest() { CreatePlayer(); }

    void Refocus() {
        engine.SetFocus(false);
        engine.SetFocus(true);
        Step();
    }
    void Answer(std::string_view path, std::string body) {
        network.Answer(path, 200, std::move(body));
        Step(2);
    }
};

TEST_F(GameManagerTest, OneManagerLivesFromTheFirstSceneUntilTheLogin) {
    Enter("Home");
    // A handle rather than a pointer, because it turns false once the manager is destroyed, which
    // is checked after the login scene opens.
    const Handle<GameManager> first = GameManager::gm;
    Enter("Guide");
    EXPECT_EQ(GameManager::gm, first.Get());
    EXPECT_EQ(engine.Root().GetComponentsInChildren<Player>().size(), 1u);
    EXPECT_EQ(network.CountOf("/public/now"), 1);

    Enter("Login");
    EXPECT_FALSE(first);
    EXPECT_EQ(GameManager::gm, nullptr);
    EXPECT_EQ(network.WaitingCount(), 0);
}

TEST_F(GameManagerTest, TheScreenStaysLitOnlyWhileTheGameHasFocus) {
    struct Screen final : ScreenSleep {
        std::vector<bool> asked;
        void KeepAwake(bool awake) override { asked.push_back(awake); }
    };
    auto& screen = engine.Install<ScreenSleep, Screen>();
    Enter("Home");
    // Drops whatever opening the scene asked for, so that the list holds just the two requests
    // made by losing and regaining focus.
    screen.asked.clear();
    Refocus();
    EXPECT_EQ(screen.asked, (std::vector<bool>{false, true}));
}

TEST_F(GameManagerTest, HomeSendsOnWhoeverHasNoTokenOrNoLeader) {
    Util::SetStore(StoreKey::kGuideFlag, false);
    Enter("Home");
    EXPECT_EQ(engine.SceneName(), "Guide");

    Enter("Login");
    SignIn(kUserId);
    Enter("Home");
    EXPECT_EQ(engine.SceneName(), "Login");
    EXPECT_EQ(GameManager::gm, nullptr);
}

TEST_F(GameManagerTest, TheServersTimeIsTrustedForTwoMinutesAndWithinOne) {
    Enter("Home");
    Answer("/public/now", R"({"data":null})");
    // A reply without a time leaves the clock unset, but it does not count as cheating.
    EXPECT_EQ(Player::Current().now, 0);
    EXPECT_EQ(Util::GetStoreOr<int>("cheatCount"), 0);

    Refocus();
    Answer("/public/now", Envelope(kStartTime + 60));
    EXPECT_EQ(Util::GetStoreOr<std::int64_t>("now"), kStartTime + 60);

    // 119 seconds past the stored server time, so regaining focus sends nothing and the count
    // stays at 2. One second later the time is 120 seconds old and is asked for again.
    clock.Set(kStartTime + 179);
    Refocus();
    EXPECT_EQ(network.CountOf("/public/now"), 2);
    clock.Set(kStartTime + 180);
    Refocus();
    // The reply is 61 seconds behind the local clock, one more than the 60 accepted above, so the
    // time is dropped and the cheat is counted.
    Answer("/public/now", Envelope(kStartTime + 180 - 61));
    EXPECT_EQ(Player::Current().now, 0);
    EXPECT_EQ(Util::GetStoreOr<int>("cheatCount"), 1);
    EXPECT_THAT(Texts(), Contains("检测到系统时间异常！"));
}

TEST_F(GameManagerTest, OnlyANewerVersionIsOfferedAndAForcedOneStays) {
    // Since 1.0 is refused and 1.0.1 offered, the running version lies from 1.0 up to just below
    // 1.0.1. Malformed and empty names count as not newer. An offered case must stay last, because
    // the checks after the loop use the dialog that it leaves open.
    const std::pair<const char*, bool> cases[] = {{"1.0", false}, {"0.9.99", false}, {"1.x", false},
                                                  {"", false},    {"1.0.1", true},   {"2", true}};
    for (const auto& [name, offered] : cases) {
        Enter("Login");
        // Without this pause the version would not be asked for again and there would be no
        // request to answer; the end of this test shows that a quick return to Home sends none.
        clock.Advance(300);
        Enter("Home");
        Answer("/appInfo/last", Envelope(AppInfo{.versionName = name, .versionDesc = "新版本", .forceFlag = true}));
        EXPECT_EQ(engine.FindActive("Dialog") != nullptr, offered) << name;
    }

    Click("SubmitBtn");
    // Neither the update button nor a tap near the screen's left edge may close a forced offer, so
    // its text must still be there.
    Tap({5, 300});
    EXPECT_EQ(platform.updatePrompts, 1);
    EXPECT_THAT(Texts(), Contains("新版本"));
    EXPECT_FALSE(engine.FindActive("CancelBtn"));

    const int asked = network.CountOf("/appInfo/last");
    Enter("Login");
    Enter("Home");
    EXPECT_EQ(network.CountOf("/appInfo/last"), asked);
}

TEST_F(GameManagerTest, TheTeamIsPublishedWhenDueAndNeverWhileLoggedOut) {
    constexpr std::string_view kSync = "/userBattleArray/sync";
    network.Serve(std::string(kSync), 200, Envelope(0));
    Enter("Home");
    Wait(4.5);
    ASSERT_EQ(network.CountOf(kSync), 1);
    const auto sent =
        std::ranges::find_if(network.requests, [&](const auto& request) { return request.url.ends_with(kSync); });
    // The body is encoded JSON whose battleArray is itself JSON in a string: an empty team is five
    // nulls.
    const auto team = FromJson<UserBattleArray>(Util::Decode(sent->body).value());
    EXPECT_EQ(team.userId, kUserId);
    EXPECT_EQ(team.battleArray, "[null,null,null,null,null]");
    EXPECT_EQ(team.addition, "null");

    Wait(598, 1);
    EXPECT_EQ(network.CountOf(kSync), 1);
    Util::SetStore(StoreKey::kLogoutFlag, true);
    // The next sync falls due within this minute but is held back by the flag. It isn't lost: it
    // goes out within three seconds of the flag being cleared.
    Wait(60, 1);
    EXPECT_EQ(network.CountOf(kSync), 1);
    Util::SetStore(StoreKey::kLogoutFlag, false);
    Wait(3, 1);
    EXPECT_EQ(network.CountOf(kSync), 2);
}

TEST_F(GameManagerTest, NoticesComeAndGoOnTime) {
    Enter("Home");
    GameManager& gm = *GameManager::gm;
    gm.ShowMsg("灵石不足");
    gm.ShowAward({BuildItem(Jade(), 12345)}, kAwardTitle, 2);
    Wait(1.4);
    // 12345 is shown in units of ten thousand with one decimal, as 1.2万.
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"灵石不足", "恭喜您获得", "1.2万"}));
    Wait(0.6);
    EXPECT_THAT(Texts(), testing::AllOf(Not(Contains("灵石不足")), Contains("恭喜您获得")));
    Wait(0.2);
    EXPECT_THAT(Texts(), Not(Contains("恭喜您获得")));

    gm.ShowLoading();
    gm.ShowLoading();
    // Loading is not counted: one hide ends two shows.
    gm.HideLoading();
    EXPECT_FALSE(engine.FindActive("Loading"));
}

TEST_F(GameManagerTest, TroubleWithTheSaveIsShownEvenWithoutAManager) {
    Enter("Login");
    store.problem.Raise("存档无法写入");
    Step(3);
    EXPECT_THAT(Texts(), Contains("存档无法写入"));
}

TEST_F(GameManagerTest, AHubButtonsDotIsLitWhileAnyBadgeUnderItIs) {
    Enter("Home");
    // The badges read this map through the reference captured below, so a later change reaches
    // them at their next Check. A type that is absent gets a default, unlit point.
    std::map<RedPointType, RedPoint> state{{RedPointType::Chat, {true, 12}}, {RedPointType::Shop, {true}}};
    auto& badges = Spawn<RedPointSystem>([&state](RedPointType type) { return state[type]; });
    const auto isLit = [](std::string_view track) { return RedPointSystem::GetRedPointObj(track)->IsActiveSelf(); };
    badges.Init();
    Step();
    EXPECT_THAT(Texts(), Contains("12"));
    EXPECT_FALSE(isLit("Home.Nav.Trial"));

    // Both points are now off, but only the shop is checked again. The chat badge keeps its last
    // state and holds the Home button lit until its own check.
    state.clear();
    badges.Check(RedPointType::Shop);
    EXPECT_FALSE(isLit("Home.Home.ShopBtn.Tag"));
    EXPECT_TRUE(isLit("Home.Nav.Home"));
    badges.Check(RedPointType::Chat);
    EXPECT_FALSE(isLit("Home.Nav.Home"));
}

}  // namespace
}  // namespace kelmora
