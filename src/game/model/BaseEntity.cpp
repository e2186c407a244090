/*
 * Builds a new record's id from the name of the class handed in, not from BaseEntity's own.
 */
#include "game/model/BaseEntity.h"

#include <fmt/format.h>

#include "game/foundation/UtilRandom.h"

namespace kelmora {

KELMORA_REGISTER(BaseEntity);

BaseEntity::BaseEntity(const RecordClass& actualClass) : id(fmt::format("{}_{}", actualClass.name, Util::RandomID())) {}

}  // namespace kelmora
