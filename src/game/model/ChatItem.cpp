#include "game/model/ChatItem.h"

namespace kelmora {

KELMORA_REGISTER(ChatItem);

}  // namespace kelmora
