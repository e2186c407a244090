// One message of the world chat. Its JSON is the data of a chat frame.
#pragma once

#include <cstdint>
#include <string>

#include "game/model/BaseEntity.h"

namespace kelmora {

class ChatItem final : public BaseEntity {
public:
    KELMORA_RECORD(ChatItem, BaseEntity, userId, nickName, avatar, msg, date)

    ChatItem() : BaseEntity(kClass) {}

    int userId = 0;
    std::string nickName;
    std::string avatar;  // JSON of the sender's look, for Avatar::Parse
    std::string msg;
    std::int64_t date = 0;  // Unix seconds
};

}  // namespace kelmora
