// A hero's card. Layouts add one with Node::HeroCard.
#pragma once

#include <memory>

#include "screens/shell/kit/View.h"

namespace kelmora {

class HeroItem : public View {
public:
    const std::shared_ptr<HeroInfo>& GetHeroInfo() const { return heroInfo_; }
    void SetHeroInfo(std::shared_ptr<HeroInfo> heroInfo);

    // Draws the card again, after its hero has changed.
    void Init() const;

private:
    std::shared_ptr<HeroInfo> heroInfo_;
};

}  // namespace kelmora
