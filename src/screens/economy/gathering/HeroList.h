// The chooser of a hero to send gathering: the whole roster, each with the bonus they would bring and what they are
// doing now. It closes with the choice.
#pragma once

#include <memory>

#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class HeroList : public ObjectPool {
public:
    static constexpr std::string_view kTemplate = "HeroList";
    static void Build(Node root);

    // The part of a row that the gathering screen has too: the hero's slot, name and bonus.
    static Node AddRow(Node list);
    static void DrawHero(Widget row, const std::shared_ptr<HeroInfo>& hero, float addition);

    LiveSkillType liveSkillType = LiveSkillType::Woodcutting;
    Event<const std::shared_ptr<HeroInfo>&> submitAction;

private:
    void Start() override { SetHeroList(); }
    void SetHeroList();
};

}  // namespace kelmora
