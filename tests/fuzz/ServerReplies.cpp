// Server replies: whatever comes back from an address that the player set, or from a server of another version.
//
// The input is a status, a line break, and the body that answers every request. The game makes each of its calls
// (the mail, the time, the version, the login, the published team) and reads the replies that the arena's views will
// read; then it goes on for a few frames. Nothing may fault, and no balance may go below zero.
#include <charconv>

#include "engine/core/Log.h"
#include "engine/io/PreferenceStore.h"
#include "fuzz/Fuzz.h"
#include "fuzz/Silence.h"
#include "game/foundation/HttpUtil.h"
#include "game/foundation/UtilStore.h"
#include "game/model/Sts.h"
#include "game/model/UserBattleArray.h"
#include "game/online/Account.h"
#include "game/online/Email.h"
#include "game/online/ServerTime.h"
#include "game/online/TeamPublisher.h"
#include "game/online/VersionCheck.h"
#include "support/engine/FakePlatform.h"
#include "support/game/FakeServer.h"

namespace kelmora::fuzz {
namespace {

constexpr std::int64_t kStartTime = 1'767'268'800;
constexpr int kFrames = 10;

// What the arena's views do with a team: its formation, its look and its power.
void Use(UserBattleArray& team) {
    (void)Avatar::Parse(team.avatar);
    if (!team.ParseFormation()) return;
    for (const auto& hero : team.heroList) {
        if (hero) (void)hero->GetPower(team.addAttr.value_or(Attr()), team.heroList);
    }
}

void AskEverything(Player& player) {
    auto ignore = [](const HttpFailure&) {};
    player.System<Email>().GetEmailList();
    player.System<TeamPublisher>().Begin();
    ServerTime::Check(player, [](std::string_view) {});
    VersionCheck::Run(player, [](const AppInfo&) {});
    Account::PostLogin(
        player, "/user/login", Util::GetUserInfo(), [](const UserInfo& reply) { (void)Account::ToNext(reply); },
        ignore);

    HttpUtil::Get<std::vector<UserBattleArray>>(player, "/userBattleArray/listTopByPower", [](auto teams) {
        for (UserBattleArray& team : teams) Use(team);
    });
    HttpUtil::Get<std::shared_ptr<UserBattleArray>>(player, "/userBattleArray/getDetail?userId=2", [](auto team) {
        if (team) Use(*team);
    });
    HttpUtil::Get<std::vector<RecordItem>>(player, "/userBattleArray/record");
    HttpUtil::Get<std::vector<UserInfo>>(player, "/user/getLinkUserList");
    HttpUtil::Get<std::optional<Sts>>(player, "/oss/sts");
}

}  // namespace
}  // namespace kelmora::fuzz

KELMORA_FUZZ_TARGET(input) {
    using namespace kelmora;
    using namespace kelmora::fuzz;

    const auto [statusText, body] = CutAt(input, '\n');
    int status = 0;
    if (std::from_chars(statusText.data(), statusText.data() + statusText.size(), status).ec != std::errc()) return;

    const LogCapture quiet;
    ManualClock clock(kStartTime);
    Engine engine(clock, 1);
    engine.RegisterScene("Login", [](Object&) {});
    engine.Install<PreferenceStore>();
    engine.Install<StorePlatform, FakePlatform>();
    InstallFakeServer(engine).Serve("", status, std::string(body));
    Util::SetStore(StoreKey::kUserInfo, UserInfo{.id = 1, .token = "token"}, StoreScope::Global);

    Silence notices;
    Object& manager = engine.Root().AddChild("GameManager");
    Player& player = manager.AddComponent<Player>(notices);
    player.Init();
    manager.AddComponent<Email>();
    manager.AddComponent<TeamPublisher>();

    AskEverything(player);
    for (int frame = 0; frame < kFrames; ++frame) {
        clock.Advance(1);
        engine.Tick(1);
    }
    if (Player* current = Player::Find()) {
        Promise(current->myAsset.GetJade() >= 0 && current->myAsset.GetFairyStone() >= 0, "no balance is below zero");
    }
    Promise(engine.TakeFaults().empty(), "a reply causes no fault");
}
