#include "game/model/EmailItem.h"

namespace kelmora {

KELMORA_REGISTER(EmailItem);

}  // namespace kelmora
