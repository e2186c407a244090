// Everything that the player owns, the events that announce its changes, and the way to the player's attention. It
// sits on the manager's object, with the long-lived systems (gathering, invasions, the mailbox, ...) as its siblings.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/model/GameProgress.h"
#include "game/model/MyAsset.h"
#include "game/model/MyHero.h"
#include "game/model/MyInventory.h"
#include "game/model/RedPointType.h"

namespace kelmora {

inline constexpr std::string_view kAwardTitle = "恭喜您获得";

// What has to reach the player unasked. Whatever answers a press is the rule's outcome instead.
class PlayerNotices {
public:
    // A toast.
    virtual void ShowMsg(std::string_view text) = 0;
    // The list closes after `interval` seconds; with 0 it stays until the player closes it.
    virtual void ShowAward(const ItemList& items, std::string_view title = kAwardTitle, float interval = 0) = 0;
    // Asks the badge's rule again.
    virtual void RedrawBadge(RedPointType type) = 0;
    // Sends `item` as the attachment of a new mail. False when the mailbox did not take it.
    virtual bool Mail(const ItemPtr& item, std::string_view title) = 0;

protected:
    ~PlayerNotices() = default;
};

class Player final : public Component {
public:
    // `playerNotices` has to last as long as the player's object.
    explicit Player(PlayerNotices& playerNotices) : notices(playerNotices) {}
    Player(const Player&) = delete;

    // Loads the account's save and makes this the current player, until it is destroyed or another takes its place.
    void Init();

    // Throws when there is none.
    static Player& Current();
    // Null before the login, and on a thread without an engine.
    static Player* Find();

    PlayerNotices& notices;

    MyAsset myAsset;
    GameProgress gameProgress;
    MyInventory myInventory{*this};
    MyHero myHero;

    // The server's time at its last confirmation, in Unix seconds. Timed incomes wait while it is 0.
    std::int64_t now = 0;
    bool IsTimeConfirmed() const { return now > 0; }

    Event<const ItemList&> liveSkillEvent;  // a gathering task has paid these
    Event<> myAssetEvent;                   // a balance has changed
    Event<> refreshEvent;                   // an item was used or changed in place

    // Gives the items and shows them in an award list.
    void Grant(const ItemList& items, std::string_view title = kAwardTitle, float interval = 0);

    // A sibling system. Throws when it is not there.
    template <class T>
    T& System() const {
        return GetObject().Require<T>();
    }
    template <class T>
    T* FindSystem() const {
        return GetObject().GetComponent<T>();
    }
};

}  // namespace kelmora
