// The three cuts of a hero's figure.
#pragma once

#include "engine/core/Object.h"
#include "screens/shell/avatar/AvatarController.h"

namespace kelmora {

enum class FigureKind { Full, Bust, Head };

inline void BuildFigure(Object& root, FigureKind /*kind*/) {
    root.AddComponent<AvatarController>();
}

}  // namespace kelmora
