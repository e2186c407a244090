// The numbers and words that pop up over a figure, rise and fade.
#pragma once

#include <string>

#include "game/battle/BattlePresenter.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {

struct FloatingStyle {
    Theme::Font font;
    bool gilded = false;
    float height = 52;  // above the feet, where it starts

    static FloatingStyle Of(BattleText kind);
    static FloatingStyle OfHit(bool critical);
};

// `parent` covers the canvas, whose edges the text keeps clear of.
void ShowFloatingText(Node parent, Vec2 feet, std::string text, const FloatingStyle& style);

}  // namespace kelmora
