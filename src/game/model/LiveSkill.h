// The sect's seven trades: five gathering skills, crafting and alchemy. Each has a level that grows with use, and is
// kept and saved with the player's assets.
#pragma once

#include "game/foundation/Encrypt.h"
#include "game/foundation/Enums.h"
#include "game/model/BaseEntity.h"

namespace kelmora {

class LiveSkill final : public BaseEntity {
public:
    KELMORA_RECORD(LiveSkill, BaseEntity, type, name, exp, level)

    explicit LiveSkill(LiveSkillType kind = LiveSkillType::Woodcutting) : BaseEntity(kClass), type(kind) {}

    LiveSkillType type;
    std::string name;  // part of the stored form, and always empty
    EncryptInt exp;    // within the current level
    EncryptInt level = 1;

    void AfterRead() override;
};

namespace LiveSkillUtil {

inline constexpr int kMaxLevel = 8;

// The current player's record, which is made when it is first asked for.
LiveSkill& GetLiveSkill(LiveSkillType type);

// The experience that completes a level.
int GetMaxExp(int level);

// Adds experience and saves. It rises one level at most: a surplus waits for the next gain.
void Upgrade(LiveSkill& liveSkill, int gain);

}  // namespace LiveSkillUtil
}  // namespace kelmora
