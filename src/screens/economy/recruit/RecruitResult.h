// The cards of a draw, face down at first. Each turns over at its moment with a glow in its hero's colour, and opens
// the hero's details when pressed. Its buttons draw again from the terrace that made it.
#pragma once

#include <memory>

#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class RecruitResult final : public ObjectPool {
public:
    static constexpr std::string_view kTemplate = "RecruitResult";
    static void Build(Node root);

    // Ten-draws line up from the top; a single card stands in the middle.
    void SetWrapperLayout(bool batchFlag) const;
    void ShowButtons(bool batchFlag) const;
    void ShowHeroCard(const std::shared_ptr<HeroInfo>& hero, float seconds);
    void RemoveCards();

private:
    Routine FlipHeroCard(Widget card, float seconds, int round);

    int round_ = 0;  // so that a card handed out again is not turned by its earlier round
};

}  // namespace kelmora
