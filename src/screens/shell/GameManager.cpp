/*
 * Brings up the long-lived part of the game and serves the screens with messages, dialogs, loading
 * and awards. Awake either leaves for the login, removes itself as a duplicate, or registers and
 * builds the player and systems in a fixed order. Since copies that did not register also receive
 * engine callbacks, those check IsRegistered before they touch the player or gm. Fetching begins
 * after Start, and a load of the login scene ends everything.
 */
#include "screens/shell/GameManager.h"

#include "engine/core/Engine.h"
#include "engine/io/Network.h"
#include "engine/io/StorePlatform.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/ScreenSleep.h"
#include "game/economy/InvadeSystem.h"
#include "game/economy/LiveSkillTask.h"
#include "game/economy/MyAssetTask.h"
#include "game/foundation/HttpUtil.h"
#include "game/foundation/Setting.h"
#include "game/foundation/UtilStore.h"
#include "game/online/AdSystem.h"
#include "game/online/ChatSystem.h"
#include "game/online/Email.h"
#include "game/online/ServerTime.h"
#include "game/online/SyncData.h"
#include "game/online/TeamPublisher.h"
#include "game/online/VersionCheck.h"
#include "screens/shell/GuideHandler.h"
#include "screens/shell/RedPointSystem.h"

namespace kelmora {
namespace {

constexpr std::string_view kLoginScene = "Login";

// Spreads the first calls to the server, so that none competes with the opening of the first scene.
constexpr double kFetchPauseSeconds = 2;
constexpr double kAwardDelaySeconds = 0.1;

}  // namespace

thread_local GameManager* GameManager::gm = nullptr;

// The login check comes before the duplicate check and before registration, so without a token no
// player or system is created. After registration the order matters: the player exists before its
// clock is set, the clock is set before the player's Init, and the systems are added once the
// player is ready.
void GameManager::Awake() {
    Engine& engine = Engine::Current();
    if (Util::GetUserInfo().token.empty() && engine.SceneName() != kLoginScene) {
        GetObject().Parent()->SetActive(false);  // its views cannot start without a player
        return LoadScene(kLoginScene);
    }
    if (gm) return GetObject().Destroy();

    gm = this;
    engine.KeepAcrossScenes(GetObject());
    player_ = GetObject().AddComponent<Player>(*this);
    player_->now = ServerTime::LoadConfirmed();
    Init();
    player_->Init();
    AddSystems();
    GetObject().AddComponent<GuideHandler>();
}

void GameManager::Init() {
    Engine::Current().sceneLoaded.Subscribe(*this, [this](const std::string& scene) { OnSceneLoaded(scene); });
    HttpUtil::ToastEvent().Subscribe(*this, [this](const std::string& text) { ShowMsg(text); });

    // SetMusicVolume works on music_, so the source must exist first. The stored volume is applied
    // before Play, so the theme does not start at another level.
    music_ = GetObject().AddComponent<AudioSource>("Music/Theme", true);
    SetMusicVolume(Setting::Load().musicVolume);
    music_->Play();

    // A forced update turns closeable off: with forceFlag true the dialog cannot be dismissed as
    // an ordinary one can.
    VersionCheck::Run(*this, [this](const AppInfo& newer) {
        ShowDialog(newer.versionDesc,
                   {.submitAction = [] { Engine::Current().Service<StorePlatform>().PromptUpdate(); },
                    .submitText = "更新",
                    .cancelText = "取消",
                    .closeable = !newer.forceFlag});
    });
}

// Each wakes as it is added, and may rely on the player and on those before it.
void GameManager::AddSystems() {
    Object& host = GetObject();
    // The unread count is looked up when a rule asks for it, because ChatSystem is added further
    // down and does not exist yet.
    host.AddComponent<RedPointSystem>(
        BadgeRules(*player_, [this] { return player_->System<ChatSystem>().unreadCount; }));
    host.AddComponent<LiveSkillTask>();
    host.AddComponent<MyAssetTask>();
    host.AddComponent<InvadeSystem>().invadeEvent.Subscribe(*this, [] { ShowMarquee(InvadeSystem::kAlarmText); });
    host.AddComponent<Email>();
    host.AddComponent<TeamPublisher>();
    host.AddComponent<SyncData>();
    host.AddComponent<ChatSystem>();
    host.AddComponent<AdSystem>().loadingScreenEvent.Subscribe(
        *this, [this](bool shown) { shown ? ShowLoading() : HideLoading(); });
}

void GameManager::Start() {
    if (IsRegistered()) StartRoutine(FetchData());
}

// With pauses of 2 seconds the mail is requested about 2 seconds after Start and the team
// publisher begins about 4 seconds after it.
Routine GameManager::FetchData() {
    co_await Seconds(kFetchPauseSeconds);
    player_->System<Email>().GetEmailList();
    co_await Seconds(kFetchPauseSeconds);
    player_->System<TeamPublisher>().Begin();
}

void GameManager::OnSceneLoaded(const std::string& scene) {
    if (scene == kLoginScene) Destroy();
}

void GameManager::Destroy() {
    GetObject().Destroy();
}

void GameManager::OnDestroy() {
    // A duplicate that destroys itself also comes through here and must not clear the pointer to
    // the registered manager.
    if (IsRegistered()) gm = nullptr;
}

void GameManager::OnApplicationFocus(bool focused) {
    if (!IsRegistered()) return;
    // Keeping the screen awake is optional: where the service is not found, the step is skipped.
    if (auto* screen = Engine::Current().FindService<ScreenSleep>()) screen->KeepAwake(focused);
    if (focused) Check();
}

void GameManager::OnApplicationPause(bool paused) {
    // The upload flushes the store first, and skips itself while the player is logged out.
    if (IsRegistered() && paused) player_->System<SyncData>().Sync();
}

void GameManager::OnApplicationQuit() {
    if (IsRegistered()) Util::FlushStore();
}

// A wrong clock stops the game until it is opened again; a missing network only until it is back.
void GameManager::Check() {
    const bool reachable = Engine::Current().Service<Network>().IsReachable();
    // The offline dialog cannot be closed by the player, so it is removed here, on the first
    // return to focus with a network.
    if (reachable && offlineBlock_) offlineBlock_->Destroy();
    ServerTime::Check(*player_, [this, reachable](std::string_view reason) {
        if (!reachable && offlineBlock_) return;  // it asks already
        auto& dialog = OpenPopup<Dialog>();
        dialog.content = reason;
        dialog.options.closeable = false;
        // Just the offline dialog is remembered. One about the clock is not, so a network that
        // comes back leaves it standing.
        if (!reachable) offlineBlock_ = dialog.GetObject();
    });
}

void GameManager::SetMusicVolume(float volume) {
    music_->SetVolume(volume);
}

void GameManager::ShowMsg(std::string_view text) {
    ShowToast(text);
}

void GameManager::ShowText(std::string val, float offsetY) {
    constexpr double kSeconds = 0.5;
    const Widget text = OpenPopup(kDynamicNumTemplate).SetText(std::move(val));
    text->transform.position.y -= offsetY;
    text->DestroyAfter(kSeconds);
}

void GameManager::ShowDialog(std::string content, DialogOptions options) {
    auto& dialog = OpenPopup<Dialog>();
    dialog.content = std::move(content);
    dialog.options = std::move(options);
}

void GameManager::ShowLoading() {
    // Calls are not counted: a second one while the overlay is open adds nothing, and a single
    // HideLoading removes it, even if two tasks had asked for it.
    if (!loadingObj_) loadingObj_ = OpenPopup(kLoadingTemplate);
}

void GameManager::HideLoading() {
    if (loadingObj_) loadingObj_->Destroy();
}

void GameManager::ShowAward(const ItemList& items, std::string_view title, float interval) {
    // The title is copied into a string because the routine resumes after a delay, when the text
    // behind the view may be gone.
    StartRoutine(DoShowAward(items, std::string(title), interval));
}

// Items and title are taken by value, so the routine owns them across its wait. An interval of 0
// sets no timer and leaves the popup open; 2 would remove it after two seconds.
Routine GameManager::DoShowAward(ItemList items, std::string title, float interval) {
    co_await Seconds(kAwardDelaySeconds);
    const auto& popup = OpenPopup<Modal>();
    popup.ShowItems(items, std::move(title));
    if (interval > 0) popup.GetObject().DestroyAfter(interval);
}

void GameManager::RedrawBadge(RedPointType type) {
    player_->System<RedPointSystem>().Check(type);
}

bool GameManager::Mail(const ItemPtr& item, std::string_view title) {
    return player_->System<Email>().Add({item}, std::string(title));
}

}  // namespace kelmora
