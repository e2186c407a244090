// What the running game shows, as the driver reads it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace kelmora {

// In hierarchy order.
std::vector<Object*> ActiveObjects();

// What the player reads on the object itself; empty for one that has no label or text field.
std::string VisibleTextOf(const Object& object);
std::vector<std::string> VisibleTexts();

// The active objects as nested JSON.
std::string DescribeScene();

}  // namespace kelmora
