// The server's answer to a redeemed gift code.
#pragma once

#include <string>

#include "game/model/BaseEntity.h"

namespace kelmora {

class GiftCode final : public BaseEntity {
public:
    KELMORA_RECORD(GiftCode, BaseEntity, code, awards)

    GiftCode() : BaseEntity(kClass) {}

    std::string code;
    std::string awards;  // JSON of an ItemList; empty when nothing is given
};

}  // namespace kelmora
