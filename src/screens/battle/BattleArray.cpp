/*
 * Edits one team, myTeam, through two inputs: a click in the roster grid adds or removes a hero,
 * and a drag swaps two slots. Both end in UpdateView, which redraws the slots and, outside an
 * invasion, saves the team. Each showing runs Reset, which rebuilds the grid and the view.
 */
#include "screens/battle/BattleArray.h"

#include <fmt/format.h>

#include "game/battle/ladders/Formation.h"
#include "game/foundation/UtilText.h"
#include "screens/battle/BattleArrayDesc.h"
#include "screens/battle/DragItem.h"
#include "screens/shell/avatar/AvatarController.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {
namespace {

// A large roster fills the grid in batches, so that no frame is long.
constexpr size_t kRowsPerSecond = 20;

// A vacant slot cannot be dragged. Its figure is only hidden and keeps its old contents until the
// next hero overwrites them.
void DrawSlot(Widget slot, const HeroInfo* hero) {
    slot.As<DragItem>().dragable = hero != nullptr;
    slot["Vacant"].Show(!hero);
    const Widget figure = slot["Member"].Show(hero != nullptr);
    if (!hero) return;

    const FiveElement element = hero->fiveElement;
    figure.As<AvatarController>().SetAvatar(hero->avatar);
    figure.As<AvatarController>().HoldWeapon(hero->type);
    figure["Element"].SetSprite(fmt::format("UI/element_base_{}", EnumName(element)));
    figure["FiveElement"].SetText(Util::Colored(EnumUtil::GetName(element), Util::GetFiveElementColor(element)));
    figure["HeroType"].SetSprite(fmt::format("Icons/Panel/{}", EnumName(hero->type)));
    figure["HeroName"].SetText(hero->GetHeroName());
}

}  // namespace

void BattleArray::Start() {
    Child("Types/All").OnClick([this] { Filter({}); });
    for (const HeroType type : kEnumValues<HeroType>) {
        Child("Types")[EnumName(type)].OnClick([this, type] { Filter(type); });
    }
    for (int index = 0; index < kTeamSize; ++index) {
        Slot(index).As<DragItem>().onChange = [this, index](int target) {
            std::swap(myTeam[index], myTeam[target]);
            UpdateView();
        };
    }
    Child("Back").OnClick([this] { Back(); });
    // The popup gets a copy of the team, so later changes do not reach it.
    Child("DescBtn").OnClick([this] { OpenPopup<BattleArrayDesc>().team = myTeam; });
}

Routine BattleArray::Reset() {
    // Gives whoever shows the popup the rest of the frame to set the team, the order and the dead
    // check before they are read.
    co_await NextFrame();
    if (!isInvade) myTeam = Player::Current().myHero.GetBattleArray();
    SetHeroList();
    UpdateView();
}

void BattleArray::Filter(std::optional<HeroType> type) {
    // Choosing the current type again does not rebuild the grid.
    if (std::exchange(type_, type) != type) SetHeroList();
}

void BattleArray::SetHeroList() {
    // A copy, so that the filter leaves the roster itself whole.
    Heroes heroes = Player::Current().myHero.list;
    if (type_) std::erase_if(heroes, [this](const auto& hero) { return hero->type != *type_; });

    Child("Types")[type_ ? EnumName(*type_) : "All"].SelectAlone();
    Child("Empty").Show(heroes.empty());
    RemoveAllObj(Child("Wrapper"));
    // Without this, a fill still under way would go on adding heroes of the former type to the
    // emptied grid.
    filling_.Stop();
    filling_ = StartRoutine(BuildHeroItems(sort ? sort(heroes) : Formation::Ranked(heroes, myTeam)));
}

Routine BattleArray::BuildHeroItems(Heroes heroes) {
    for (size_t row = 0; row < heroes.size(); ++row) {
        // 45 heroes appear as 20 at once, 20 after one second and 5 after two.
        if (row > 0 && row % kRowsPerSecond == 0) co_await Seconds(1);
        BuildHeroItem(heroes[row]);
    }
}

void BattleArray::BuildHeroItem(const std::shared_ptr<HeroInfo>& hero) {
    const Widget row = GetObj(Child("Wrapper"));
    const bool dead = checkDead && checkDead(*hero);

    row.As<InventoryItemSlot>().SetItem(BuildItem(hero));
    row["HeroName"].SetText(hero->name);
    row["DeadFlag"].Show(dead);
    row.SetSelected(Formation::Holds(myTeam, *hero));
    row.OnClick([this, row, hero, dead] {
        if (dead) return;
        Formation::Toggle(myTeam, hero);
        // Asks the team again instead of assuming that the toggle took effect.
        row.SetSelected(Formation::Holds(myTeam, *hero));
        UpdateView();
    });
}

void BattleArray::UpdateView() {
    for (int index = 0; index < kTeamSize; ++index) DrawSlot(Slot(index), myTeam[index].get());
    Child("Power").SetText("战力 " + Util::FormatNum(static_cast<float>(Formation::PowerOf(myTeam))));
    if (isInvade) return;

    Player& player = Player::Current();
    player.myHero.SetBattleArray(myTeam);
    // Raised after the team is stored, so that listeners find the new one.
    player.myAssetEvent.Raise();
}

void BattleArray::Back() {
    if (!isInvade) return LoadScene("Follower");
    // Only the popup insists on a hero; the scene may be left with an empty formation, which is
    // already saved.
    if (myTeam == HeroTeam{}) return ShowToast("至少需要上阵一个弟子");

    // Hidden first, so that `submitAction` runs with the popup out of the way.
    Self().Hide();
    if (submitAction) submitAction(myTeam);
}

}  // namespace kelmora
