// Presses, drags, types and waits at random on whatever is on screen, to find the faults that no script thought of.
#pragma once

#include "drive/VirtualDevice.h"
#include "engine/core/Random.h"

namespace kelmora {

// Throws at the first fault, and says which step brought it on.
void RunMonkey(VirtualDevice& device, Random& chance, int steps);

}  // namespace kelmora
