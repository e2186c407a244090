// The formation: up to five heroes, picked from the roster and dragged between their slots. As a scene it saves every
// change. As the popup of an invasion it saves nothing: the battle fills in the members below and shows it, and
// "Back" hides it and hands the chosen slots to `submitAction`.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class BattleArray : public ObjectPool {
public:
    using Heroes = std::vector<std::shared_ptr<HeroInfo>>;

    static constexpr std::string_view kScene = "BattleArray";
    static void Build(Node scene);
    // Adds the invasion's popup, hidden, and returns it.
    static Node BuildPopup(Node parent);

    explicit BattleArray(bool invade) : isInvade(invade) {}

    bool isInvade;
    HeroTeam myTeam;
    // Replaces the grid's own order.
    std::function<Heroes(Heroes)> sort;
    // A hero for whom it holds is marked, and cannot be picked.
    std::function<bool(const HeroInfo&)> checkDead;
    std::function<void(const HeroTeam&)> submitAction;

private:
    void Start() override;
    void OnEnable() override { StartRoutine(Reset()); }

    Routine Reset();
    void Filter(std::optional<HeroType> type);
    void SetHeroList();
    Routine BuildHeroItems(Heroes heroes);
    void BuildHeroItem(const std::shared_ptr<HeroInfo>& hero);
    void UpdateView();
    void Back();

    Widget Slot(int index) const { return Child("Position")->ChildAt(index); }

    std::optional<HeroType> type_;  // none shows all
    RoutineHandle filling_;
};

}  // namespace kelmora
