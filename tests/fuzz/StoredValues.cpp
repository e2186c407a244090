// Stored values: a save that a player, a full disk or another version of the game has damaged.
//
// The input is a stored key, a line break, and the text under that key; a key that starts with "~" has the text
// scrambled as the game stores it, and any other has it planted as it is. The player and the long-lived systems load
// from that save, live through an hour, save, and load again. Nothing may fault, no balance may go below zero, and
// what the game wrote after reading anything at all must read back without being put aside.
#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/io/PreferenceStore.h"
#include "fuzz/Fuzz.h"
#include "fuzz/Silence.h"
#include "game/battle/ladders/LevelRecord.h"
#include "game/economy/EntrustBoard.h"
#include "game/economy/InvadeSystem.h"
#include "game/economy/LiveSkillTask.h"
#include "game/economy/MyAssetTask.h"
#include "game/economy/Travel.h"
#include "game/economy/Welfare.h"
#include "game/foundation/Setting.h"
#include "game/foundation/UtilScramble.h"
#include "game/model/Player.h"
#include "game/model/RefreshData.h"
#include "game/model/SectArts.h"
#include "game/online/AdSystem.h"
#include "game/online/Email.h"
#include "game/online/ServerTime.h"
#include "game/online/TeamPublisher.h"
#include "support/engine/FakePlatform.h"
#include "support/game/FakeServer.h"

namespace kelmora::fuzz {
namespace {

constexpr std::int64_t kStartTime = 1'767'268'800;  // 2026-01-01 12:00 UTC
constexpr int kUserId = 1;
constexpr double kSecondsAway = 3600;

constexpr std::array kUserKeys = {
    "myAsset",        "gameProgress",      "myInventoryList", "myHeroList",      "myBattleArray",     "attrLevel",
    "liveSkillTasks", "entrustList",       "welfareGoods",    "travelTaskList",  "energyRecoverTime", "invadeInfo",
    "emailList",      "settingData",       "StageInfo",       "TowerInfo",       "syncTime",          "now",
    "cheatCount",     "checkVersionTime",  "userGameData",    "shopRefreshData", "invadeRefreshData", "moneyTreeData",
    "entrustData",    "travelRefreshData", "adRefreshTimes",  "logoutFlag",      "guideFlag",
};
constexpr std::array kGlobalKeys = {"userInfo", "agreeFlag", "stsData"};

std::size_t CountPutAside(const PreferenceStore& store) {
    return std::ranges::count_if(store.Keys(), [](const std::string& key) { return key.starts_with("unreadable:"); });
}

// Everything that reads the save, and the sums and texts that it feeds.
Player& Launch(Engine& engine, Silence& notices) {
    Object& manager = engine.Root().AddChild("GameManager");
    Player& player = manager.AddComponent<Player>(notices);
    player.now = ServerTime::LoadConfirmed();
    player.Init();
    manager.AddComponent<LiveSkillTask>();
    manager.AddComponent<MyAssetTask>();
    manager.AddComponent<InvadeSystem>();
    manager.AddComponent<Email>();
    manager.AddComponent<TeamPublisher>();
    manager.AddComponent<AdSystem>();

    (void)Setting::Load();
    (void)SectArts::GetAddition();
    (void)Util::GetUserInfo();
    (void)Travel(player).Tasks();
    (void)Welfare::HasUnclaimed();
    (void)EntrustBoard::HasUnfinished();
    (void)LevelRecord::Load<StageInfo>(player.gameProgress.stageIndex);
    (void)LevelRecord::Load<TowerInfo>(player.gameProgress.towerIndex);
    for (const char* name : {"shopRefreshData", "invadeRefreshData", "moneyTreeData", "entrustData"}) {
        (void)RefreshData::Get(name).TimesLeft();
    }
    for (const auto& hero : player.myHero.list) {
        (void)hero->GetPower();
        (void)hero->GetHeroName();
        (void)hero->GetInfo();
    }
    for (const ItemPtr& item : player.myInventory.list) (void)(item->detail->GetName() + item->detail->GetInfo());
    return player;
}

void CheckBalances(const Player& player) {
    const MyAsset& asset = player.myAsset;
    Promise(
        asset.GetJade() >= 0 && asset.GetFairyStone() >= 0 && asset.GetEnergy() >= 0 && asset.GetContributeVal() >= 0,
        "no balance is below zero");
    for (const ItemPtr& item : player.myInventory.list) Promise(item->count >= 0, "no bag entry holds less than none");
}

}  // namespace
}  // namespace kelmora::fuzz

KELMORA_FUZZ_TARGET(input) {
    using namespace kelmora;
    using namespace kelmora::fuzz;

    auto [key, text] = CutAt(input, '\n');
    const bool scramble = key.starts_with('~');
    if (scramble) key.remove_prefix(1);
    const bool global = std::ranges::find(kGlobalKeys, key) != kGlobalKeys.end();
    if (!global && std::ranges::find(kUserKeys, key) == kUserKeys.end()) return;

    const LogCapture quiet;
    ManualClock clock(kStartTime);
    Engine engine(clock, 1);
    PreferenceStore& store = engine.Install<PreferenceStore>();
    InstallFakeServer(engine);
    engine.Install<StorePlatform, FakePlatform>();
    Util::SetStore(StoreKey::kUserInfo, UserInfo{.id = kUserId, .token = "token"}, StoreScope::Global);
    store.Set(global ? std::string(key) : fmt::format("{}:{}", kUserId, key),
              scramble ? Util::Encode(text) : std::string(text));

    Silence notices;
    Launch(engine, notices);
    for (int frame = 0; frame < 3; ++frame) engine.Tick(1);
    clock.Advance(kSecondsAway);
    engine.Tick(1);
    CheckBalances(Player::Current());
    Promise(engine.TakeFaults().empty(), "a damaged save causes no fault");

    // Whatever was put aside stays; what the game wrote since reads back in full.
    Util::FlushStore();
    const std::size_t putAside = CountPutAside(store);
    for (Object& object : engine.Root().Children()) object.Destroy();
    engine.Tick(1);
    Launch(engine, notices);
    engine.Tick(1);
    CheckBalances(Player::Current());
    Promise(CountPutAside(store) == putAside, "what the game saved reads back");
    Promise(engine.TakeFaults().empty(), "a save that the game wrote causes no fault");
}
