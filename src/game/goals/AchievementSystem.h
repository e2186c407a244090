// Achievements: 26 long-term goals in tiers. Each measures one figure of the player's progress, read afresh from the
// state that other rules keep, against a rising list of targets; a reached tier is claimed for a fixed award and the
// next one becomes current. Only the claims are stored.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Record.h"
#include "game/foundation/Outcome.h"
#include "game/model/Player.h"

namespace kelmora {

inline constexpr std::size_t kMostTiers = 12;

struct AchievementAttribute {
    std::string_view title;
    std::string_view desc;  // {0} is the tier's target
    int category;           // the tab of the achievement screen
    std::array<float, kMostTiers> targetValues;

    int TierCount() const;
};

KELMORA_ENUM_WITH(
    AchievementType, AchievementAttribute,
    (HeroLevel, "学有所成", "任意一个弟子等级到达{0}级", 0, 30, 60, 90, 120, 150, 180, 210, 240),
    (HeroStar, "炉火纯青", "任意一个弟子进阶到达{0}级", 0, 2, 3, 4, 5, 6, 7, 8, 9),
    (HeroPower, "举世无双", "任意一个弟子战力到达{0}", 0, 5e4f, 1e5f, 2e5f, 5e5f, 1e6f, 2e6f, 5e6f),
    (BattleArrayPower, "所向披靡", "总战力到达{0}", 0, 2e5f, 5e5f, 1e6f, 2e6f, 5e6f, 1e7f, 2e7f, 5e7f),
    (JadeOwn, "富甲一方", "身上拥有{0}仙玉", 1, 1e4f, 2e4f, 5e4f, 1e5f, 2e5f, 5e5f, 1e6f),
    (JadeTotal, "金玉满堂", "累计获得{0}仙玉", 1, 1e5f, 2e5f, 5e5f, 1e6f, 2e6f, 5e6f, 1e7f),
    (FairyStoneOwn, "家财万贯", "身上拥有{0}灵石", 1, 5e5f, 1e6f, 2e6f, 5e6f, 1e7f, 2e7f, 5e7f, 1e8f),
    (FairyStoneTotal, "财源广进", "累计获得{0}灵石", 1, 5e6f, 1e7f, 2e7f, 5e7f, 1e8f, 2e8f, 5e8f, 1e9f),
    (EquipmentPower, "神兵利器", "任意一件装备战力到达{0}", 0, 1e4f, 3e4f, 5e4f, 8e4f, 1e5f, 1.5e5f, 2e5f, 3e5f, 5e5f),
    (EquipmentEnhancement, "精益求精", "任意一件装备强化到达{0}级", 0, 30, 60, 90, 120, 150, 180, 210, 240),
    (RecruitTimes, "广纳贤才", "累计招募次数到达{0}次", 1, 100, 200, 500, 1000, 2000, 5000, 1e4f),
    (RealizeTimes, "融会贯通", "累计领悟次数到达{0}次", 1, 100, 200, 500, 1000, 2000, 5000, 1e4f),
    (MoneyTreeTimes, "日入斗金", "累计摇钱树摇{0}次", 1, 500, 1000, 2000, 5000, 1e4f, 2e4f, 5e4f, 1e5f, 2e5f, 5e5f),
    (Woodcutting, "伐木能手", "伐木等级到达{0}级", 2, 2, 3, 4, 5, 6, 7, 8),
    (Hunting, "狩猎能手", "狩猎等级到达{0}级", 2, 2, 3, 4, 5, 6, 7, 8),
    (Mining, "挖矿能手", "挖矿等级到达{0}级", 2, 2, 3, 4, 5, 6, 7, 8),
    (Fishing, "钓鱼能手", "钓鱼等级到达{0}级", 2, 2, 3, 4, 5, 6, 7, 8),
    (Herbalism, "采药能手", "采药等级到达{0}级", 2, 2, 3, 4, 5, 6, 7, 8),
    (Crafting, "炼器大师", "炼器等级到达{0}级", 2, 2, 3, 4, 5, 6, 7, 8),
    (Alchemy, "炼丹大师", "炼丹等级到达{0}级", 2, 2, 3, 4),
    (Challenge, "过关斩将", "战轮千重通过第{0}关", 0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48),
    (Stage, "势如破竹", "冒险通过第{0}关", 0, 40, 80, 120, 160, 200, 240, 280, 320, 360, 400, 440, 480),
    (Tower, "登峰造极", "通天塔通过第{0}关", 0, 40, 80, 120, 160, 200, 240, 280, 320, 360, 400, 440, 480),
    (Travel, "登界游方", "弟子游历{0}次", 2, 50, 100, 200, 500, 1000, 2000, 5000),
    (Invade, "克敌制胜", "成功抵御哨塔入侵{0}次", 2, 50, 100, 200, 500, 1000, 2000, 5000),
    (Arena, "独孤求败", "斗神坛到达第{0}名", 2, 20, 10, 5, 3, 2, 1));

// The stored claim state of one kind.
struct AchievementReceiveItem {
    AchievementType type = AchievementType::HeroLevel;
    bool receiveFlag = false;  // every tier has been claimed
    int targetIndex = 0;       // the current tier

    KELMORA_FIELDS(type, receiveFlag, targetIndex)
};

// One achievement as it stands now. It is built on demand and never stored.
struct AchievementInfo {
    AchievementType type = AchievementType::HeroLevel;
    int category = 0;
    int targetIndex = 0;
    float currentValue = 0;
    bool completeFlag = false;  // the current tier's target is reached
    bool receiveFlag = false;   // every tier has been claimed
    bool ascFlag = false;       // a lower figure is better
    ItemList awardList;

    const AchievementAttribute& GetAchievementAttribute() const { return EnumAttribute(type); }
    // 0 past the last tier.
    float targetValue() const;
    // The title with the tier's Roman numeral: 学有所成I.
    std::string GetTitle() const;
    std::string GetDesc() const;
    bool IsClaimable() const { return completeFlag && !receiveFlag; }
    // Compares the measured figure with the current tier's target.
    void UpdateComplete();
};

namespace AchievementSystem {

inline constexpr std::string_view kStoreKey = "achievementList";

// All 26, in the order of AchievementType. It stores the claim list, with an entry for each kind.
std::vector<AchievementInfo> GetAchievementList(const Player& player);
// Measures one achievement.
void Valid(const Player& player, AchievementInfo& info);
// Records the claim of the current tier; the caller grants the award. It refuses a tier that is not reached.
Outcome<void> Receive(AchievementInfo& info);
// The bag's equipment, then every hero's four slots in roster order, empty ones as null.
std::vector<std::shared_ptr<Equipment>> GetAllEquipment(const Player& player);

}  // namespace AchievementSystem
}  // namespace kelmora
