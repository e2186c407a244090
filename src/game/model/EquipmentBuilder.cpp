/*
 * Rolls a piece at level 1, grades it, and only then grows it to the requested level. That order
 * matters because the profiles and the thresholds of GradeByPower are level-1 numbers; a grown
 * piece would pass them by its level alone. A fixed mode is handed to the number rolls and decides
 * the quality directly, while type, element, profile and icon are picked without it.
 */
#include "game/model/EquipmentBuilder.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Random.h"
#include "game/foundation/UtilRandom.h"
#include "game/model/Book.h"
#include "game/model/LevelConfig.h"
#include "game/model/NameTables.h"
#include "game/model/Player.h"

namespace kelmora::EquipmentBuilder {
namespace {

// The level-1 ranges of health, attack, defense and speed.
using Profile = std::array<std::pair<int, int>, kBaseAttrCount>;

// The pairs are matched by position with kBaseAttrMembers. A profile is picked regardless of the
// equipment type, so a ring may lean towards attack as well as towards health.
constexpr std::array<Profile, 4> kProfiles = {{
    {{{100, 200}, {40, 60}, {10, 20}, {3, 6}}},
    {{{500, 600}, {10, 20}, {20, 30}, {1, 3}}},
    {{{200, 300}, {10, 20}, {40, 60}, {1, 3}}},
    {{{100, 200}, {20, 30}, {10, 20}, {7, 10}}},
}};

// Indexed by EquipmentType, so the counts must keep its order.
constexpr std::array<int, kEnumCount<EquipmentType>> kIconCounts = {17, 20, 17, 17};

constexpr int kMaxExtendedFound = 3;
constexpr int kMaxExtendedForged = 4;
constexpr std::pair<float, float> kExtendedRange = {0.005f, 0.02f};

// The most that an extended attribute gains on the way to the highest level.
constexpr float kMaxExtendedGrowth = 0.1f;
constexpr int kLevelAdditionDigits = 4;

// For purple, gold and red: the power that a piece needs beyond the first, second and third quarter of its profile.
constexpr std::array<int, 3> kQualityMargins = {20, 45, 100};
constexpr int kHealthPerPower = 10;

// Gives 1 to 4: one, plus the number of thresholds that the power strictly exceeds. A threshold is
// its margin plus the same quarter step of the four base attributes. Health is divided by 10 in
// whole numbers, so a step of 125 adds 12. A piece above two of the thresholds gets 3.
int GradeByPower(const Attr& attr, const Profile& profile) {
    std::array thresholds = kQualityMargins;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const std::vector<int> steps = Util::GetSteps(profile[i].first, profile[i].second);
        const int perPower = kBaseAttrMembers[i].stateType == StateType::Health ? kHealthPerPower : 1;
        for (std::size_t quarter = 0; quarter < thresholds.size(); ++quarter) {
            thresholds[quarter] += steps[quarter + 1] / perPower;
        }
    }
    const int power = attr.Power();
    return 1 + static_cast<int>(std::ranges::count_if(thresholds, [power](int needed) { return power > needed; }));
}

std::string RandomIcon(EquipmentType type) {
    return fmt::format("Icons/Equipment/{}/{}", EnumName(type), GameRandom().Range(0, kIconCounts.at(EnumIndex(type))));
}

std::string LeaderName() {
    const auto leader = Player::Current().myHero.Leader();
    return leader ? leader->name : std::string();
}

// Grows a piece from its level-1 attributes.
void Upgrade(Equipment& equipment, int level) {
    equipment.level = level;
    // Grows a piece in place, so it must run once per piece: a second run would multiply the base
    // attributes again. At level 10 a health of 150 becomes 1500, and an extended 0.01 with a
    // levelAddition of 0.001 becomes 0.02, or 0.01 if it is a final damage attribute.
    const float growth = Util::Round(equipment.levelAddition * static_cast<float>(level));
    for (const AttrMember& member : kAttrMembers) {
        const float initial = equipment.attr[member];
        // Zero means that the piece lacks the attribute; without this check the growth would give
        // it every extended one.
        if (initial == 0) continue;
        const float grown = member.IsBase() ? initial * static_cast<float>(level) : initial + growth;
        equipment.attr[member] = AttrUtil::IsFinalDamage(member.stateType) ? grown * 0.5f : grown;
    }
}

}  // namespace

std::shared_ptr<Equipment> RandomEquipment(int level, ValueMode mode) {
    return RandomEquipment(Util::RandomValue<EquipmentType>(), level, mode);
}

std::shared_ptr<Equipment> RandomEquipment(EquipmentType type, int level, ValueMode mode, bool buildFlag) {
    auto equipment = std::make_shared<Equipment>();
    equipment->type = type;
    equipment->name = EquipmentNames::Build(type);
    // `All` is left out of the draw, so a piece has one definite element.
    equipment->fiveElement = Util::RandomValue<FiveElement>({FiveElement::All});
    if (buildFlag) equipment->author = LeaderName();

    const Profile& profile = GameRandom().Pick(kProfiles);
    for (std::size_t i = 0; i < profile.size(); ++i) {
        equipment->attr[kBaseAttrMembers[i]] = static_cast<float>(Util::RandomNum(profile[i], mode));
    }
    // Dividing by the highest level spreads the growth limit of 0.1 over all levels.
    equipment->levelAddition =
        Util::RandomNum(0.0f, kMaxExtendedGrowth / LevelConfig::maxLevel, mode, kLevelAdditionDigits);
    const int extendedCount = Util::RandomNum(0, buildFlag ? kMaxExtendedForged : kMaxExtendedFound, mode);
    AttrUtil::RandomExtAttr(equipment->attr, extendedCount, [mode] { return Util::RandomNum(kExtendedRange, mode); });

    equipment->quality = mode == ValueMode::Default ? GradeByPower(equipment->attr, profile) : QualityOf(mode);
    equipment->icon = RandomIcon(type);
    Upgrade(*equipment, LevelConfig::HoldInRange(level));
    return equipment;
}

}  // namespace kelmora::EquipmentBuilder
