// All of the Util helpers in one include: numbers, rolls, texts, scrambling and the save. ToJson, FromJson and DeepCopy
// come with them, from the engine's Record.h.
#pragma once

#include "game/foundation/UtilNumber.h"
#include "game/foundation/UtilRandom.h"
#include "game/foundation/UtilScramble.h"
#include "game/foundation/UtilStore.h"
#include "game/foundation/UtilText.h"
