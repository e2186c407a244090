// Lists every tier of the five-element bonus, and marks those that a team reaches.
#pragma once

#include "game/model/BattleArrayAddition.h"
#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class BattleArrayDesc : public ObjectPool {
public:
    static constexpr std::string_view kTemplate = "BattleArrayDesc";
    static void Build(Node root);

    HeroTeam team;

private:
    void Start() override;

    void AddElement(const BattleArrayAddition::ElementBonus& bonus);
    void AddFiveElements();
    // Returns the row's emptied list of lines.
    Widget AddRow(std::string title, std::string_view icon, bool active);
};

}  // namespace kelmora
