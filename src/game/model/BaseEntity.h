// The root of every record that has an identity. A new id is the class name, "_" and ten random characters, so each
// class hands its own `kClass` down to this constructor: `LiveSkill() : BaseEntity(kClass) {}`.
#pragma once

#include <string>

#include "engine/core/Record.h"

namespace kelmora {

class BaseEntity : public Record {
public:
    KELMORA_RECORD(BaseEntity, Record, id)

    std::string id;

protected:
    explicit BaseEntity(const RecordClass& actualClass);
};

}  // namespace kelmora
