// The watchtower. While all is quiet two guards chat at their post and the player may go looking for trouble; once
// enemies have come it shows how many, how strong, the first five in line, what is won and what is lost, and the time
// left to prepare, and sends the sect out to meet them.
#pragma once

#include "game/economy/InvadeSystem.h"
#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class InvadePopup : public ObjectPool {
public:
    static constexpr std::string_view kTemplate = "InvadePopup";
    static void Build(Node root);

private:
    void Start() override;

    void Init();
    void ShowQuiet();
    void ShowInvasion(InvadeSystem& invasions);
    void BuildAwardList(Widget wrapper, const ItemList& list);

    void Fight() const;
    Routine CountDown();
    Routine HandleSearch();
    Routine ShowText();

    RoutineHandle countdown_;
    RoutineHandle typewriter_;
    bool loading_ = false;  // a search is under way
};

}  // namespace kelmora
