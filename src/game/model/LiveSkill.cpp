/*
 * Keeps the trades' records among the current player's assets and turns experience into levels.
 * GetLiveSkill hands out the stored record itself, and Upgrade changes such a record in place
 * before saving the assets. Both need a loaded player, since Player::Current throws without one.
 */
#include "game/model/LiveSkill.h"

#include <algorithm>
#include <array>

#include "game/model/Player.h"
#include "game/model/SaturatingAdd.h"

namespace kelmora {
namespace {

constexpr std::array<int, LiveSkillUtil::kMaxLevel> kBaseExpList = {100, 200, 500, 1000, 2000, 5000, 10000, 20000};

}  // namespace

KELMORA_REGISTER(LiveSkill);

void LiveSkill::AfterRead() {
    level = std::clamp<int>(level, 1, LiveSkillUtil::kMaxLevel);
    exp = std::max<int>(exp, 0);
}

namespace LiveSkillUtil {

LiveSkill& GetLiveSkill(LiveSkillType type) {
    auto& skills = Player::Current().myAsset.liveSkills;
    const auto known = std::ranges::find(skills, type, &LiveSkill::type);
    // The list holds pointers, so the returned reference survives later growth of the list.
    return known != skills.end() ? **known : *skills.emplace_back(std::make_shared<LiveSkill>(type));
}

int GetMaxExp(int level) {
    return kBaseExpList[std::clamp(level, 1, kMaxLevel) - 1];
}

void Upgrade(LiveSkill& liveSkill, int gain) {
    const int need = GetMaxExp(liveSkill.level);
    const int total = SaturatingAdd<int>(liveSkill.exp, gain);
    // At level 1, 90 plus 250 makes 340 against 100: level 2 with 240. That is already past the
    // 200 needed, so a next gain of 10 lifts it to level 3 with 50.
    if (total >= need && liveSkill.level < kMaxLevel) {
        liveSkill.level += 1;
        liveSkill.exp = total - need;
    } else {
        liveSkill.exp = std::min(total, need);
    }
    Player::Current().myAsset.Store();
}

}  // namespace LiveSkillUtil
}  // namespace kelmora
