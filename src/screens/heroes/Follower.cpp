/*
 * Shows the roster as cards under a filter that is held in GameManager, not in the scene. Opening
 * the scene and changing the filter both end in UpdateView, which redraws cards, census and tab
 * from the current roster.
 */
#include "screens/heroes/Follower.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/ScrollView.h"
#include "game/heroes/RosterOrder.h"
#include "screens/shell/GameManager.h"
#include "screens/shell/RedPointSystem.h"
#include "screens/shell/widgets/HeroItem.h"

namespace kelmora {

void Follower::Start() {
    for (Object& tab : Child("Types")->Children()) Widget(tab).OnClick([this, type = tab.name] { ChangeType(type); });
    LinkToScene(Child("BattleArrayBtn"), "BattleArray");
    UpdateView();
    Player::Current().System<RedPointSystem>().Init();
}

void Follower::ChangeType(const std::string& type) {
    // A press on the current tab changes nothing, so the list also keeps its scroll position.
    if (type == GameManager::gm->heroType) return;
    GameManager::gm->heroType = type;
    UpdateView();
    Self().As<ScrollView>().SetNormalizedPosition(0);
}

void Follower::UpdateView() {
    const MyHero& roster = Player::Current().myHero;
    const std::string& type = GameManager::gm->heroType;
    const HeroTeam team = roster.GetBattleArray();
    const auto heroList = SortHeroList(roster, type);

    ShowRows(Child("Wrapper"), heroList, [&team](Widget card, const std::shared_ptr<HeroInfo>& hero) {
        card.As<HeroItem>().SetHeroInfo(hero);
        card["InTeam"].Show(std::ranges::count(team, hero) > 0);
        card.OnClick([hero] {
            // Set before the scene is loaded, so that the hero is in place when the next scene
            // starts.
            GameManager::gm->currentHero = hero;
            LoadScene("HeroPanel");
        });
    });
    Child("Empty").Show(heroList.empty());
    // The census counts the whole roster, while "Empty" looks at the filtered list: with 12 heroes
    // and none of the chosen type, both "Empty" and a 12 show.
    Child("Census").SetText(fmt::format("{}/{}", roster.list.size(), MyHero::kMaxCapacity));
    Child("Types")[type].SelectAlone();
}

}  // namespace kelmora
