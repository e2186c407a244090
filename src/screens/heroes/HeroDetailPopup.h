// A read-only view of any hero: an enemy, an invader, a fresh recruit or one of another player's team.
#pragma once

#include <memory>

#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class HeroDetailPopup : public ObjectPool {
public:
    static constexpr std::string_view kTemplate = "HeroDetailPopup";
    static void Build(Node root);

    std::shared_ptr<HeroInfo> heroInfo;  // required
    HeroTeam team;                       // for the formation's five-element bonus
    Attr addAttr;                        // its owner's sect arts

private:
    void Start() override { Init(); }
    void Init();
    void DrawAttr() const;
    void DrawBooks();
    void SetBookItem(const std::shared_ptr<Book>& book, Widget container);
    void DrawTalentStates();
    void DrawEquipment();
};

}  // namespace kelmora
