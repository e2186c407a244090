// The pieces that the ladders' popups have in common.
#pragma once

#include "screens/shell/theme/Node.h"

namespace kelmora {

inline constexpr float kLadderPopupWidth = 381;

// A window of "Scenery" across the panel.
Node AddLadderBanner(Node panel, std::string_view sprite, float top, float height);
// The panel's foot: the awards in "ResultBox" under their heading, and "SubmitBtn".
void AddLadderStakes(Node panel);

}  // namespace kelmora
