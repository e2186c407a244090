// The base attributes that a hero of each class can be born with.
#pragma once

#include "game/model/Attr.h"

namespace kelmora::AttrBuilder {

Attr GetAttr(HeroType type, ValueMode mode);
Attr GetMinAttr(HeroType type);
Attr GetMaxAttr(HeroType type);

}  // namespace kelmora::AttrBuilder
