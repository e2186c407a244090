#include "game/model/GiftCode.h"

namespace kelmora {

KELMORA_REGISTER(GiftCode);

}  // namespace kelmora
