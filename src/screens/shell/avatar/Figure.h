// The three cuts of a hero's figure. Each scales itself to whatever size its root is given, and takes no pointer hits.
#pragma once

#include "engine/core/Object.h"
#include "screens/shell/avatar/AvatarController.h"

namespace kelmora {

enum class FigureKind {
    Full,  // animated, 3:4, feet on the bottom edge; has the anchors "LeftArmEffect" and "LeftLegEffect"
    Bust,  // still, head and shoulders, clipped to the root
    Head,  // still, cut to the disc that fills the root
};

// Gives `root` the figure's layers and an AvatarController that shows the default look.
void BuildFigure(Object& root, FigureKind kind);

}  // namespace kelmora
