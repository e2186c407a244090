// The one component that lives for the whole run. Every scene but "Login" carries a copy; the first to wake registers
// as GameManager::gm, loads the Player and starts the long-lived systems beside it, and later copies destroy
// themselves. It shows what those have to tell the player, and carries what one scene leaves for the next.
#pragma once

#include <memory>
#include <string>

#include "game/model/Player.h"
#include "screens/shell/kit/Notices.h"

namespace kelmora {

class AudioSource;
class UserBattleArray;

class GameManager final : public Component, public PlayerNotices {
public:
    // Null in the scene "Login", and between Destroy and the next scene.
    static thread_local GameManager* gm;

    GameManager() = default;
    GameManager(const GameManager&) = delete;

    // Ends the manager and every system on it. The next scene's copy loads everything from the store again.
    void Destroy();

    // --- From one scene to the next ---

    BattleType battleType = BattleType::Challenge;
    HeroTeam enemyTeam;
    std::shared_ptr<UserBattleArray> enemyBattleArray;  // in a battle against another player
    std::shared_ptr<UserBattleArray> myBattleArray;     // as the arena knows it
    std::string fromScene = "Home";                     // where a friendly duel returns to
    std::shared_ptr<HeroInfo> currentHero;              // the one picked in the roster
    std::string heroType = "All";                       // the roster's filter: that, or the name of a HeroType

    // --- Screen services ---

    void ShowMsg(std::string_view text) override;
    // A text that floats up from `offsetY` above the middle of the screen.
    void ShowText(std::string val, float offsetY = 0);
    void ShowDialog(std::string content, DialogOptions options = {});
    void ShowLoading();
    void HideLoading();
    void ShowAward(const ItemList& items, std::string_view title = kAwardTitle, float interval = 0) override;
    void RedrawBadge(RedPointType type) override;
    bool Mail(const ItemPtr& item, std::string_view title) override;

    void SetMusicVolume(float volume);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    bool IsRegistered() const { return gm == this; }
    void Init();
    void AddSystems();
    void OnSceneLoaded(const std::string& scene);
    void Check();
    Routine FetchData();
    Routine DoShowAward(ItemList items, std::string title, float interval);

    Handle<Player> player_;
    Handle<AudioSource> music_;
    Widget loadingObj_;
    Widget offlineBlock_;  // the dialog that asks for a network, while one is open
};

}  // namespace kelmora
