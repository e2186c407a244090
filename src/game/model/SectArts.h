// The sect arts: one level for each attribute, bought in the sect hall and kept in an Attr. Every level adds a fixed
// amount to that attribute of every hero of the sect.
#pragma once

#include "game/model/Attr.h"

namespace kelmora::SectArts {

inline constexpr std::string_view kStoreKey = "attrLevel";
inline constexpr int kMaxLevel = 100;

float GetAdditionPerLevel(StateType type);

// The player's own levels: all 0 before the first upgrade.
Attr LoadLevels();

// The flat bonus of the given levels, which may be another player's, or of the player's own.
Attr GetAddition(const Attr& attrLevel);
Attr GetAddition();

}  // namespace kelmora::SectArts
