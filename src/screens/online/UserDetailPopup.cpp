/*
 * Draws a published team into the popup and starts a friendly duel against it. The team must be
 * set before Start, which reads it at once; Init then fills the five slots and the header. A duel
 * passes its data to the combat scene through the fields of GameManager.
 */
#include "screens/online/UserDetailPopup.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/ui/RichText.h"
#include "game/foundation/UtilStore.h"
#include "game/foundation/UtilText.h"
#include "screens/heroes/HeroDetailPopup.h"
#include "screens/online/TeamRows.h"
#include "screens/shell/GameManager.h"
#include "screens/shell/avatar/AvatarController.h"

namespace kelmora {

void UserDetailPopup::Start() {
    // The player's own team gets no duel button.
    const bool own = userBattleArray_->userId == Util::GetUserId();
    Child("BattleBtn").Show(!own).OnClick([this] { StartDuel(); });
    Init();
}

void UserDetailPopup::Init() {
    const UserBattleArray& team = *userBattleArray_;
    for (int slot = 0; slot < kTeamSize; ++slot) {
        DrawSlot(Child("Position")[std::to_string(slot + 1)], team.heroList[static_cast<std::size_t>(slot)]);
    }
    DrawTeam(Self(), team);
}

void UserDetailPopup::DrawSlot(Widget slot, const std::shared_ptr<HeroInfo>& hero) const {
    const Widget member = slot["Member"].Show(hero != nullptr);
    // An empty place keeps its slot but hides the member, and there is no hero to read below.
    if (!hero) return;

    const FiveElement element = hero->fiveElement;
    member.As<AvatarController>().SetAvatar(hero->avatar);
    member.As<AvatarController>().HoldWeapon(hero->type);
    member["Element"].SetSprite(fmt::format("UI/element_base_{}", EnumName(element)));
    member["FiveElement"].SetText(Util::Colored(EnumUtil::GetName(element), Util::GetFiveElementColor(element)));
    member["HeroType"].SetSprite(fmt::format("Icons/Panel/{}", EnumName(hero->type)));
    // The name is escaped on a copy because the hero is shared with the detail popup and the duel,
    // which should keep the original name.
    const auto shown = ShallowCopy(*hero);
    shown->name = RichText::Escape(hero->name);  // another player's names show as typed
    member["HeroName"].SetText(shown->GetHeroName());
    // Capturing both pointers keeps the team and the hero alive for as long as the handler exists.
    member["Tap"].OnClick([team = userBattleArray_, hero] {
        auto& detail = OpenPopup<HeroDetailPopup>();
        detail.heroInfo = hero;
        detail.team = team->heroList;
        detail.addAttr = team->addAttr.value_or(Attr());
    });
}

void UserDetailPopup::StartDuel() const {
    if (!Report(TeamDetail::CanFight(*userBattleArray_))) return;
    GameManager& manager = *GameManager::gm;
    manager.battleType = BattleType::Fight;
    manager.enemyTeam = userBattleArray_->heroList;
    manager.enemyBattleArray = userBattleArray_;
    // Noted before the load below, while the current scene is still the one to return to.
    manager.fromScene = Engine::Current().SceneName();
    LoadScene("Combat");
}

}  // namespace kelmora
