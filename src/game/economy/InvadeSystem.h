// Invasions: from leader level 90 on, a queue of enemies modelled on the player's strongest heroes now and then attacks
// the sect, and waits until it is fought. It is stored only as it began, so a fight that is left starts over.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/model/Player.h"

namespace kelmora {

struct InvadeInfo {
    EncryptInt memberNum = 25;
    EncryptInt exp = 100;            // only stored
    EncryptInt fairyStone = 50'000;  // of the award and of the stake
    bool battleFlag = false;         // only stored
    ItemList awardList;
    ItemList punishmentList;
    std::vector<std::shared_ptr<HeroInfo>> heroList;    // still waiting, the next one first
    std::vector<std::shared_ptr<HeroInfo>> actionList;  // taken into `team` so far
    HeroTeam team;
    std::int64_t invadeTime = 0;   // the device's clock at its creation, in Unix seconds
    std::int64_t interval = 1800;  // the seconds of preparation that the watchtower counts down

    KELMORA_FIELDS(memberNum, exp, fairyStone, battleFlag, awardList, punishmentList, heroList, actionList, team,
                   invadeTime, interval)

    // Drops what a damaged save left in place of an invader.
    void AfterRead();
    bool HasInvaders() const { return !heroList.empty() || !actionList.empty(); }
};

class InvadeSystem final : public Component {
public:
    static constexpr std::string_view kStoreKey = "invadeInfo";
    static constexpr std::string_view kAlarmText = "敌人入侵啦，请掌门前往哨塔应战。";
    static constexpr int kLeaderLevel = 90;

    std::optional<InvadeInfo> invadeInfo;  // the current invasion
    Event<> invadeEvent;                   // one has begun

    // Starts an invasion, by chance, when the rules allow one.
    void CheckInvade();
    // Today's invasions have all been started.
    static bool IsUsedUp();

    // A new invasion, which is not made current.
    static InvadeInfo GetInvadeInfo(const MyHero& roster);
    // Makes it current and stores it. None ends the invasion.
    void SetInvadeInfo(std::optional<InvadeInfo> invasion);

    // Sends every invader back into the queue.
    void Reset();
    // Fills the empty slots, and those of the fallen, from the queue while it lasts.
    void ResetTeam(const std::vector<std::string>& fallenIds = {});

private:
    void Awake() override;
    Routine Watch();
};

}  // namespace kelmora
