// Presses, drags, types and waits at random on whatever is on screen, now and then leaves the game for a while or pulls
// the network's cable, to find the faults that no script thought of.
#pragma once

#include "drive/VirtualDevice.h"
#include "engine/core/Random.h"

namespace kelmora {

// Throws at the first fault, balance below nothing or screen with no way home, and says which step brought it on. Every
// so often, and at the end, it goes home the way a player would: it connects the network again and comes back to the
// game, and presses the screens' close and back buttons.
void RunMonkey(VirtualDevice& device, Random& chance, int steps);

}  // namespace kelmora
