/*
 * Defines the currencies, materials, tickets, elixirs and packages that a bag can hold. The base
 * constructor takes the class name as id, and kinds that come in grades or sizes then replace it
 * with an id of their own. Plain goods pass fixed texts to the base, whereas the two elixirs with
 * a level derive their fields from it in Init.
 */
#include "game/model/Goods.h"

#include <algorithm>
#include <array>

#include "game/foundation/UtilText.h"
#include "game/model/LevelConfig.h"

namespace kelmora {
namespace {

// A plain pointer, because it converts implicitly to the std::string parameter of Goods, which a
// std::string_view would not.
constexpr const char* kStarMaterialDesc = "弟子进阶所需材料\n可通过<color=green>遣散弟子</color>获得";

struct EnergyElixirSize {
    std::string_view id;
    std::string_view name;
    int energy;
};

// The large elixir's id has no grade, and the bags in players' saves are keyed by it.
constexpr std::array<EnergyElixirSize, 2> kEnergyElixirSizes = {{
    {"EnergyElixir_1", "体力丹(小)", 50},
    {"EnergyElixir", "体力丹(大)", 100},
}};

// Any grade other than red or gold gets the ordinary name.
std::string TicketName(int grade, std::string_view kind) {
    return fmt::format("{}{}", grade == kRedTicket ? "红色" : grade == kGoldTicket ? "金色" : "普通", kind);
}

std::string GradedId(const RecordClass& kind, int grade) {
    return fmt::format("{}_{}", kind.name, grade);
}

}  // namespace

KELMORA_REGISTER(Goods);
KELMORA_REGISTER(FairyStone);
KELMORA_REGISTER(Jade);
KELMORA_REGISTER(ContributeVal);
KELMORA_REGISTER(DirectExp);
KELMORA_REGISTER(EnhancementStone);
KELMORA_REGISTER(StarStone);
KELMORA_REGISTER(Spirit);
KELMORA_REGISTER(BookFragment);
KELMORA_REGISTER(ExtendStone);
KELMORA_REGISTER(ElixirReset);
KELMORA_REGISTER(SkillExpBook);
KELMORA_REGISTER(RecruitTicket);
KELMORA_REGISTER(LibraryTicket);
KELMORA_REGISTER(AdvanceElixir);
KELMORA_REGISTER(EnergyElixir);
KELMORA_REGISTER(GoodsPackage);
KELMORA_REGISTER(GoodsFragment);
KELMORA_REGISTER(HeroFragment);
KELMORA_REGISTER(ElixirFragment);
KELMORA_REGISTER(EquipmentFragment);

Goods::Goods(const RecordClass& actualClass) : InventoryItemDetail(actualClass) {
    id = actualClass.name;
}

Goods::Goods(const RecordClass& actualClass, std::string goodsName, int goodsQuality, std::string goodsDesc,
             std::string goodsIcon)
    : Goods(actualClass) {
    name = std::move(goodsName);
    quality = goodsQuality;
    desc = std::move(goodsDesc);
    // Relies on the id that the delegated constructor has just set. Tickets put the grade into
    // their id only later, so all grades of a ticket share one icon.
    icon = goodsIcon.empty() ? "Icons/Common/" + id : std::move(goodsIcon);
}

FairyStone::FairyStone() : Goods(kClass, "灵石", 0, "玄枢大陆通用货币") {}

Jade::Jade() : Goods(kClass, "仙玉", 3, "玄枢大陆稀有货币") {}

ContributeVal::ContributeVal()
    : Goods(kClass, "门派贡献", 1, "学习门派秘法所需材料\n可通过<color=green>哨塔玩法、门派捐赠</color>获得") {}

DirectExp::DirectExp() : Goods(kClass, "修为", 0) {}

EnhancementStone::EnhancementStone()
    : Goods(kClass, "强化石", 1, "装备强化所需材料\n可通过<color=green>分解装备</color>获得") {}

StarStone::StarStone() : Goods(kClass, "星魂石", 1, kStarMaterialDesc) {}

Spirit::Spirit() : Goods(kClass, "元神碎片", 3, kStarMaterialDesc, "UI/hero") {}

BookFragment::BookFragment()
    : Goods(kClass, "天书残卷", 1, "绝学强化所需材料\n可通过<color=green>分解绝学</color>获得",
            "Icons/Common/NormalAttack_Support") {}

ExtendStone::ExtendStone() : Goods(kClass, "仙魂碧玺", 4, "继承所需材料\n可通过<color=green>哨塔玩法</color>获得") {}

ElixirReset::ElixirReset()
    : Goods(kClass, "洗髓丹", 2, "重置弟子炼化丹药所需材料\n可通过<color=green>坊市</color>获得",
            "Icons/Elixir/Reset") {}

SkillExpBook::SkillExpBook() : Goods(kClass, "天工开物", 3) {
    // Set in the body, since `value` has to be initialized before the text can quote it.
    desc = fmt::format("可用于提升生活技能熟练度\n<color=green>熟练度 +{}</color>", value);
}

RecruitTicket::RecruitTicket(int grade)
    : Goods(kClass, TicketName(grade, "招募券"), grade, "可以在<color=green>聚仙台</color>招募到天赋异禀的弟子") {
    // Replaces the plain class name, so that tickets of different grades have different ids.
    id = GradedId(kClass, grade);
}

LibraryTicket::LibraryTicket(int grade)
    : Goods(kClass, TicketName(grade, "藏书券"), grade, "可以在<color=green>藏书阁</color>领悟到绝世武学") {
    id = GradedId(kClass, grade);
}

AdvanceElixir::AdvanceElixir(int realm) : Goods(kClass), level(realm) {
    Init();
}

void AdvanceElixir::Init() {
    // The level is held first because the lines below depend on it: GetSetpName indexes the realm
    // table with it, and `at` throws outside the table.
    level = std::clamp(level, 0, static_cast<int>(LevelConfig::levelRanges.size()) - 1);
    id = GradedId(kClass, level);
    // Two realms share a quality from level 1 on: levels 1 and 2 give 1, 3 and 4 give 2, and 5
    // gives 3, where the other icon begins.
    quality = (level + 1) / 2;
    name = GetSetpName() + "丹";
    icon = quality > 2 ? "Icons/Elixir/Advance_1" : "Icons/Elixir/Advance_0";
}

std::string AdvanceElixir::GetSetpName() const {
    return std::string(LevelConfig::levelRanges.at(level).name);
}

std::string AdvanceElixir::GetDesc() const {
    return fmt::format("珍贵丹药\n用于突破到<color=green>{}期</color>", GetSetpName());
}

std::string AdvanceElixir::GetExt() const {
    return Util::Colored(GetSetpName(), Util::GetQualityColor(quality));
}

EnergyElixir::EnergyElixir(int size) : Goods(kClass), level(size) {
    Init();
}

void EnergyElixir::Init() {
    // Must come before the lookup, which subtracts kSmall to get an index. A size below kSmall
    // becomes the small elixir with 50 energy, and one above kLarge the large elixir with 100. The
    // table needs one row for each size in between, in rising order.
    level = std::clamp(level, kSmall, kLarge);
    const EnergyElixirSize& size = kEnergyElixirSizes[level - kSmall];
    id = size.id;
    name = size.name;
    value = size.energy;
    quality = level;
    icon = fmt::format("Icons/Elixir/EnergyElixir_{}", level);
    desc = "<color=green>摇钱树、冒险扫荡</color>所需材料";
}

GoodsPackage::GoodsPackage() : Goods(kClass) {
    icon = "Icons/Common/01277";
}

// `content` must not be null, because its class is read for the id. The id holds only that class
// and the level, so two packages of the same class and level share it even if their contents
// differ.
GoodsPackage::GoodsPackage(std::shared_ptr<InventoryItemDetail> content, int packageLevel) : GoodsPackage() {
    level = packageLevel;
    detail = std::move(content);
    // Reads `detail` and not `content`, which is empty after the move.
    id = fmt::format("{}_{}_{}", kClass.name, detail->GetClass().name, level);
}

// Needs a content that isn't null, as a package does, but the id has no level: fragments of one
// class share a single id.
GoodsFragment::GoodsFragment(std::shared_ptr<InventoryItemDetail> content) : Goods(kClass), detail(std::move(content)) {
    id = fmt::format("{}_{}", kClass.name, detail->GetClass().name);
}

}  // namespace kelmora
