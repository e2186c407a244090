// The quest chain: one current task at a time, shown on the home view. Twenty-three one-time quests walk a new player
// through the game's features; then nine repeating ones come round again and again, each time with a higher target.
// Nothing is counted here: a quest's rule reads the player's state whenever it is checked. The place in the chain is
// the stored counter GameProgress::questIndex, which only a claim raises.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "game/foundation/Outcome.h"
#include "game/model/Player.h"

namespace kelmora {

inline constexpr std::size_t kMostTargetNames = 5;

struct QuestAttribute {
    std::string_view desc;  // {0} is the progress, {1} the target
    int targetValue;        // for a repeating quest, the step by which the target grows
    // The tutorial's steps towards the task: names of scenes and of the buttons to press there.
    std::array<std::string_view, kMostTargetNames> targetNames;
};

KELMORA_ENUM_WITH(QuestType, QuestAttribute, (First, "签到成功 ({0}/{1})", 1),
                  (Upgrade10, "把等级升到{1}级 ({0}/{1})", 10, "Follower", "HeroItem", "Upgrade"),
                  (BattleArray1, "上阵{1}个弟子 ({0}/{1})", 1, "Follower", "BattleArrayBtn"),
                  (Stage1, "通关[stageName] ({0}/{1})", 1, "Adventure", "Combat"),
                  (Recruit10, "招募{1}个弟子 ({0}/{1})", 10, "Home", "RecruitBtn", "BatchRecruit"),
                  (BattleArray5, "上阵{1}个弟子 ({0}/{1})", 5, "Follower", "BattleArrayBtn"),
                  (Mining, "派任意弟子去挖矿 ({0}/{1})", 1, "ResourceArea", "MiningBtn", "AddAllBtn"),
                  (Woodcutting, "派任意弟子去伐木 ({0}/{1})", 1, "ResourceArea", "WoodcuttingBtn", "AddAllBtn"),
                  (Crafting, "锻造一件装备 ({0}/{1})", 1, "Home", "CraftingBtn", "BuildBtn"),
                  (EnhancementEquipment, "强化1次装备 ({0}/{1})", 1, "Home", "InventoryBtn", "InventoryItem",
                   "SubmitEnhancement"),
                  (WearEquipment, "穿戴一件装备 ({0}/{1})", 1, "Follower", "HeroItem", "ChangeAll"),
                  (Herbalism, "派任意弟子去采药 ({0}/{1})", 1, "ResourceArea", "HerbalismBtn", "AddAllBtn"),
                  (AlchemyAttack, "炼制一颗凌风丹 ({0}/{1})", 1, "Home", "AlchemyBtn", "Attack", "BuildBtn"),
                  (UseElixir, "前往炼化凌风丹 ({0}/{1})", 1, "Follower", "HeroItem", "Elixir", "UseElixirBtn",
                   "InventoryItem"),
                  (UpgradeAll30, "所有上阵弟子升到30级 ({0}/5)", 5, "Follower", "HeroItem", "Upgrade"),
                  (Stage10, "通关[stageName] ({0}/{1})", 10, "Adventure", "Combat"),
                  (Library10, "藏书阁领悟{1}次 ({0}/{1})", 10, "Home", "LibraryBtn", "BatchRealize"),
                  (WearBook, "装备{1}本绝学 ({0}/{1})", 1, "Follower", "HeroItem", "ChangeAll"),
                  (MoneyTree20, "摇{1}次摇钱树 ({0}/{1})", 20, "Home", "FairyStone", "MoneyBtn"),
                  (Travel1, "派任意弟子去游历{1}次 ({0}/{1})", 1, "Trial", "Travel", "AddHero"),
                  (Contribute, "前往议事厅捐赠1次 ({0}/{1})", 1, "Home", "HallBtn", "ContributeBtn"),
                  (ContributeAttr, "学习1次门派秘法 ({0}/{1})", 1, "Home", "HallBtn", "AttrType"),
                  (Advance31, "任意弟子突破到[stepName]期 ({0}/{1})", 1, "Follower", "HeroItem", "AdvanceBtn"),
                  (Upgrade, "任意弟子等级升到{1}级 ({0}/{1})", 10, "Follower", "HeroItem", "Upgrade"),
                  (Stage, "通关[stageName] ({0}/{1})", 10, "Adventure", "Combat"),
                  (Recruit, "招募{1}个弟子 ({0}/{1})", 10, "Home", "RecruitBtn"),
                  (Library, "藏书阁领悟{1}次 ({0}/{1})", 10, "Home", "LibraryBtn", "AttrBtn"),
                  (Travel, "派弟子游历{1}次 ({0}/{1})", 5, "Trial", "Travel"),
                  (MoneyTree, "摇{1}次摇钱树 ({0}/{1})", 20, "Home", "FairyStone", "MoneyBtn"),
                  (Tower, "通关通天塔第{1}层 ({0}/{1})", 10, "Trial", "Tower", "CombatBtn"),
                  (Arena, "挑战{1}次斗神坛 ({0}/{1})", 2, "Trial", "Arena"),
                  (Challenge, "通关战轮千重第{1}关 ({0}/{1})", 1, "Trial", "Challenge"));

// The current quest. It is made afresh from the chain's place whenever the home view opens and after each claim.
struct QuestItem {
    QuestItem() = default;
    explicit QuestItem(QuestType questType);

    static constexpr int kExp = 500;

    QuestType type = QuestType::First;
    std::string desc;  // with the stage or realm filled in once the rule has run
    int targetValue = 0;
    int currentValue = 0;
    std::vector<std::string> targetNames;
    ItemList awardList;
    int exp = kExp;  // the leader's, on completion

    bool completeFlag() const { return currentValue >= targetValue; }
    // The text of the quest button: the progress in red until it reaches the target, then in green.
    std::string GetText() const;
};

class QuestChain {
public:
    static constexpr int kOneTimeQuests = 23;
    static constexpr int kCycleLength = static_cast<int>(kEnumCount<QuestType>) - kOneTimeQuests;

    // Makes the quest at the stored place in the chain current.
    explicit QuestChain(Player& player);

    // Which quest stands at that place of the chain.
    static QuestType TypeAt(int questIndex);

    const QuestItem& CurrentQuest() const { return currentQuest_; }

    void SetCurrentQuest();
    // Reads the current quest's progress and awards afresh.
    void CheckQuest();
    // Claims the finished quest: the leader's experience and the awards, then the next quest becomes current and is
    // checked. Returns the awards, which the caller shows. It refuses a quest that is not finished.
    Outcome<ItemList> CompleteQuest();

    // For a repeating quest: the target of the current cycle.
    void SetNextTarget(int initVal);

private:
    int QuestIndex() const { return player_.gameProgress.questIndex; }

    Player& player_;
    QuestItem currentQuest_;
};

}  // namespace kelmora
