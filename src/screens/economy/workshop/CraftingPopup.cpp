/*
 * Runs the workshop window for both crafts around one order, which holds the chosen kind, level
 * and talisman. Each choice changes that order and calls UpdateView, which works out levels,
 * materials, preview and prices from it again. Make checks the order with the workshop rules,
 * carries it out at once and leaves the award to a short routine that lets the fire burn first.
 */
#include "screens/economy/workshop/CraftingPopup.h"

#include "game/foundation/UtilText.h"
#include "game/model/LevelConfig.h"
#include "game/model/RawMaterial.h"
#include "screens/economy/gathering/LiveSkillLevel.h"
#include "screens/heroes/InventoryPopup.h"
#include "screens/shell/GameManager.h"

namespace kelmora {
namespace {

constexpr double kMakingSeconds = 1;

// Each call builds the rules anew for the current player, so no caller holds on to an earlier one.
Workshop Rules() {
    return Workshop(Player::Current());
}

// Levels count from 1 while the ranges count from 0, so level 1 of the forge takes its name from
// entry 0.
std::string LevelName(const WorkshopOrder& order) {
    if (order.IsAlchemy()) return Util::GetChineseNum(order.level) + "品";
    return fmt::format("{}期", LevelConfig::levelRanges.at(order.level - 1).name);
}

std::string StockText(const InventoryItemDetail& material, int needed) {
    const int owned = Player::Current().myInventory.Count(material.id);
    return fmt::format("{}\n{}/{}", material.name,
                       Util::Colored(std::to_string(owned), owned >= needed ? "#00A400" : "red"), needed);
}

std::string GetExpendVal(const WorkshopOrder& order, int items) {
    // The cost covers all the items of the order together, and turns red when the player cannot
    // pay it.
    const std::int64_t cost = Workshop::GetFairyStoneExpend(order, items);
    const std::string text = std::to_string(cost);
    return Player::Current().myAsset.CanAfford(Currency::FairyStone, cost) ? text : Util::Colored(text, "red");
}

void ShowWithTip(Widget widget, ItemPtr item) {
    auto& slot = widget.As<InventoryItemSlot>();
    slot.showTips = true;
    slot.SetItem(std::move(item));
}

}  // namespace

void CraftingPopup::Start() {
    // The order needs an elixir kind before Furnish and the first drawing, since both choose the
    // room by order_.IsAlchemy().
    if (liveSkillType == LiveSkillType::Alchemy) order_.kind = ElixirType::Attack;
    Furnish();

    Child("BuildBtn").OnClick([this] { Make(1); });
    // The batch size is asked for at the press, so it follows the order and the stock of that
    // moment.
    Child("BatchBtn").OnClick([this] { Make(Rules().BatchSize(order_)); });
    Child("ExtBtn").OnClick([this] { SetExtRawMaterial(); });
    Child("Help").OnClick([this] { Explain(); });
    Player::Current().liveSkillEvent.Subscribe(*this, [this](const ItemList& /*income*/) { UpdateView(); });
    UpdateView();
}

// Runs once, as the craft stays the same while the window is open. The enum name is part of the
// sprite and node names: Crafting gives "Workshop/CraftingRoom" and the mark "CraftingMode".
void CraftingPopup::Furnish() const {
    const std::string_view mode = EnumName(liveSkillType);
    Child("Title").SetText(std::string(EnumUtil::GetName(liveSkillType)));
    Child("Room").SetSprite(fmt::format("Workshop/{}Room", mode));
    Child("Bench").SetSprite(fmt::format("Workshop/{}Bench", mode));
    Child(fmt::format("{}Mode", mode)).SetSprite("UI/btn_common_page_press");
    Child("HearthFire").Show(!order_.IsAlchemy());
    Child("FurnaceFire").Show(order_.IsAlchemy());
    Child("Talisman").Show(!order_.IsAlchemy());
}

void CraftingPopup::UpdateView() {
    LiveSkillLevel::Draw(Child("LevelInfo"), liveSkillType);
    DrawLevels();
    if (order_.IsAlchemy()) {
        DrawKinds<ElixirType>("Icons/Elixir");
    } else {
        DrawKinds<EquipmentType>("Icons/Common");
    }
    DrawMaterials();
    DrawTalisman();
    ShowWithTip(Child("Preview"), Rules().Preview(order_));
    DrawButtons();
}

void CraftingPopup::DrawLevels() {
    const Widget list = Child("LevelList");
    RemoveAllObj(list);
    // Only the kind is carried over into the orders tried here, so the number in brackets leaves
    // the chosen talisman out of account.
    for (WorkshopOrder other{.kind = order_.kind}; other.level <= order_.MaxLevel(); ++other.level) {
        const int possible = Rules().GetMaxNum(other);
        const Widget tab = GetObj(list).SetSelected(other.level == order_.level);
        tab.SetText(LevelName(other) + (possible > 0 ? fmt::format("({})", possible) : ""));
        // The level is copied, because the loop counter has moved on and is gone by the time of a
        // press.
        tab.OnClick([this, level = other.level] {
            order_.level = level;
            UpdateView();
        });
    }
}

// One body serves elixirs and equipment. The order can hold a kind of either sort, so the tab's
// own kind is wrapped in WorkshopOrder::Kind before the two are compared. Changing the kind leaves
// level and talisman as they are.
template <class Kind>
void CraftingPopup::DrawKinds(std::string_view iconFolder) {
    ShowRows(Child("TypeList"), kEnumValues<Kind>, [&](Widget tab, Kind kind) {
        tab->name = EnumName(kind);
        tab["Name"].SetText(std::string(EnumUtil::GetName(kind)));
        tab["Img"].SetSprite(fmt::format("{}/{}", iconFolder, EnumName(kind)));
        tab.SetSelected(order_.kind == WorkshopOrder::Kind(kind)).OnClick([this, kind] {
            order_.kind = kind;
            UpdateView();
        });
    });
}

void CraftingPopup::DrawMaterials() {
    ShowRows(Child("Materials"), order_.GetFormula().formulaItems, [](Widget row, const FormulaItem& line) {
        const RawMaterial& material = RawMaterialCatalogue::Get(line.rawMaterialId);
        ShowWithTip(row, BuildItem(material));
        row["Num"].SetText(StockText(material, line.num));
    });
}

void CraftingPopup::DrawTalisman() const {
    // Without a talisman the place shows a plus sign and 0/0. With one, a single piece is needed,
    // so three in stock read 3/1.
    const ItemPtr talisman = Rules().Talisman(order_);
    const Widget place = Child("Talisman");
    place.As<InventoryItemSlot>().SetItem(talisman);
    place["Plus"].Show(!talisman);
    place["Num"].SetText(talisman ? StockText(*talisman->detail, 1)
                                  : fmt::format("{}\n0/0", EnumUtil::GetName(RawMaterialType::CraftingGold)));
}

void CraftingPopup::DrawButtons() const {
    const std::string verb = order_.IsAlchemy() ? "炼制" : "锻造";
    Child("BuildBtn").SetText(verb)["Expend"].SetText(GetExpendVal(order_, 1));

    const int batch = Rules().BatchSize(order_);
    // A batch of one would only repeat the other button, so it is not offered. The text and price
    // are set even while the button is hidden.
    const Widget batchBtn = Child("BatchBtn").Show(batch > 1 && Rules().IsSkilledFor(order_));
    batchBtn.SetText(fmt::format("{}{}次", verb, batch))["Expend"].SetText(GetExpendVal(order_, batch));
}

void CraftingPopup::Make(int items) {
    // The order is checked before loading_, so a press during a making still reports what is wrong
    // with the order, but starts nothing.
    if (!Report(Rules().Valid(order_, items)) || loading_) return;
    // The making happens here, before the wait, so the redraw below already shows the new stock
    // while the award is still to come.
    StartRoutine(ShowResult(*Rules().Make(order_, items)));
    UpdateView();
}

// The items are taken by value, because the routine goes on after Make has returned.
Routine CraftingPopup::ShowResult(ItemList items) {
    loading_ = true;
    Child("Fire").Show();
    PlayEffect(fmt::format("SoundEffect/{}", EnumName(liveSkillType)));
    co_await Seconds(kMakingSeconds);
    loading_ = false;
    Child("Fire").Hide();
    GameManager::gm->ShowAward(items);
}

void CraftingPopup::SetExtRawMaterial() {
    auto& chooser = OpenPopup<InventoryPopup>();
    chooser.SetTitle("选择辅料");
    chooser.type = &RawMaterial::kClass;
    chooser.showType = false;
    chooser.filter = [](const ItemPtr& entry) { return entry->GetDetail<RawMaterial>()->IsTalisman(); };
    // The workshop may be gone by the time an item is picked, so it is held by a handle. The
    // chooser closes in either case, and the order changes only if the workshop is still there.
    chooser.clickAction = [&chooser, self = Handle<CraftingPopup>(*this)](const ItemPtr& entry) {
        chooser.Dismiss();
        if (!self) return;
        self->order_.talismanId = entry->id;
        self->UpdateView();
    };
}

void CraftingPopup::Explain() const {
    if (order_.IsAlchemy()) {
        return ShowHelp(
            "1. 通过炼丹可炼制出丹药，并提升炼丹等级\n"
            "2. 炼丹材料可以<color=green>[资源]</color>区域中获取\n"
            "3. 丹药一共分成一至四品，需要对应的炼丹等级方可炼制\n"
            "4. <color=green>根骨丹</color>和<color=green>悟性丹</color>附加属性随机出现\n",
            "炼丹说明");
    }
    // Colours each grade name with the colour of its quality number, so the help text matches the
    // quality colours used elsewhere.
    const auto graded = [](std::string_view name, int quality) {
        return Util::Colored(name, Util::GetQualityColor(quality));
    };
    ShowHelp(fmt::format(
                 "1. 通过炼器可锻造出装备，并提升炼器等级\n"
                 "2. 炼器材料可以<color=green>[资源]</color>区域中获取\n"
                 "3. 装备品质从低到高依次为：{}、{}、{}、{}\n"
                 "4. 添加<color=green>辅料</color>，可提升装备品质（<color=green>提高属性值、附加属性条数</color>）\n",
                 graded("蓝色", 1), graded("紫色", 2), graded("金色", 3), graded("红色", 4)),
             "炼器说明");
}

}  // namespace kelmora
