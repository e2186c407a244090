// A new player whose roster holds only the leader, whose time is confirmed, and whose notices are written down.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/Goods.h"
#include "game/model/Player.h"
#include "support/game/StoreFixture.h"

namespace kelmora {

class RecordedNotices final : public PlayerNotices {
public:
    struct Award {
        ItemList items;
        std::string title;
        float interval;
    };
    struct MailedItem {
        ItemPtr item;
        std::string title;
    };

    std::vector<std::string> toasts;
    std::vector<Award> awards;
    std::vector<RedPointType> badges;
    std::vector<MailedItem> mails;
    bool mailboxFull = false;

    void ShowMsg(std::string_view text) override;
    void ShowAward(const ItemList& items, std::string_view title, float interval) override;
    void RedrawBadge(RedPointType type) override;
    bool Mail(const ItemPtr& item, std::string_view title) override;
};

// "Jade x100" for each item, to compare whole lists at a glance.
std::vector<std::string> Summary(const ItemList& items);

class PlayerFixture : public StoreFixture {
protected:
    void SetUp() override;

    // Puts the long-lived systems that a test needs beside the player, who is loaded by then. Runs at every launch.
    virtual void AddSystems(Object& /*manager*/) {}

    // Ends the frame and the player with its systems, lets `secondsAway` pass, and loads all of it from the save.
    void Relaunch(double secondsAway = 0);

    MyAsset& Asset() const { return player->myAsset; }
    GameProgress& Progress() const { return player->gameProgress; }
    MyInventory& Bag() const { return player->myInventory; }
    MyHero& Roster() const { return player->myHero; }
    std::shared_ptr<HeroInfo> Leader() const { return Roster().Leader(); }

    // A random hero, on the roster.
    std::shared_ptr<HeroInfo> AddHero(int level = 1);
    // Adds plain pieces until the bag holds that many.
    void FillBagWithEquipment(int pieces = MyInventory::kMaxCapacity);

    RecordedNotices notices;
    Handle<Player> player;

private:
    Object& LoadPlayer();
};

}  // namespace kelmora
