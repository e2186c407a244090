// One mail, from the server or written by the game itself when the bag is full.
#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "game/model/InventoryItem.h"

namespace kelmora {

class EmailItem final : public BaseEntity {
public:
    KELMORA_RECORD(EmailItem, BaseEntity, title, content, createTime, fromUserId, fromUserName, toUserId, readFlag,
                   receiveFlag, ext, extList)

    EmailItem() : BaseEntity(kClass) {}

    std::string title;
    std::string content;
    DateTime createTime;
    int fromUserId = 0;
    std::string fromUserName;
    int toUserId = 0;
    bool readFlag = false;
    bool receiveFlag = false;  // the attachments were claimed
    std::string ext;           // the attachments as the server sends them: JSON of an ItemList
    ItemList extList;
};

}  // namespace kelmora
