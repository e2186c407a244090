// The platform on which the hero screen shows its hero, and the lights and sounds with which it marks a step of growth.
#pragma once

#include <cstdint>
#include <string>

#include "screens/shell/kit/View.h"

namespace kelmora {

class AvatarController;

class HeroStage : public View {
public:
    enum class Triumph { Small, Great };

    static void Build(Node stage);

    void SetHeroInfo(const HeroInfo& hero) const;

    // A pillar of light, with `caption` rising through it.
    void Celebrate(Triumph triumph, std::string caption) const;
    void ShowDressed() const;
    void ShowPowerChange(std::int64_t change) const;
    // The storm of a breakthrough: the hero withstands its lightning and enters `realm`, or is struck down.
    Routine PlayTribulation(bool success, std::string realm);

private:
    AvatarController& Figure() const;
    void Play(std::string_view part) const;
};

}  // namespace kelmora
