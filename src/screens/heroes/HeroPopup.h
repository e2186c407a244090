// A chooser over the player's heroes. It never closes itself: its opener does, in submitAction.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class HeroPopup : public ObjectPool {
public:
    static constexpr std::string_view kTemplate = "HeroPopup";
    static void Build(Node root);

    using Hero = std::shared_ptr<HeroInfo>;

    std::function<bool(const Hero&)> filter;
    std::function<bool(const Hero&, const Hero&)> sort;   // "comes before"; without it, the roster's order
    int maxNum = 1;                                       // 0 for no limit
    std::vector<Hero> selectedHeroList;                   // oldest first
    std::function<void(std::vector<Hero>)> submitAction;  // may be given nobody

private:
    void Start() override;
    void UpdateView();
    void UpdateNum() const;
    Routine BuildHeroItems(std::vector<Hero> heroes);
    void BuildHeroItem(const Hero& hero);
    void HandleClick(const Hero& hero);
    void HandleSubmit() const;
};

}  // namespace kelmora
