/*
 * Works out what a piece of gear is worth and builds the texts that show it. The attributes are
 * stored without their enhancement: Enhancement derives that share from `star` whenever power or a
 * description needs it. Descriptions also show the elemental bonus, which GetAddition finds by
 * searching the player's roster for a suitable wearer.
 */
#include "game/model/Equipment.h"

#include <algorithm>
#include <cmath>

#include "game/foundation/UtilText.h"
#include "game/model/LevelConfig.h"
#include "game/model/Player.h"

namespace kelmora {
namespace {

// What a point of an enhanced base attribute is worth in power.
constexpr float kHealthWeight = 1;
constexpr float kOtherBaseWeight = 5;

// A value of 100 at 20 stars gains 100 * 20 / 200 = 10. A bonus of 0.15 on those 110 is 16.5, so
// the text shows 110 and +16.
std::string BaseAmountText(float value, int star, float bonus) {
    const float enhancement = Equipment::Enhancement(value, star);
    const std::string amount = Util::NumberText(value + std::trunc(enhancement));
    const float extra = (value + enhancement) * bonus;
    return extra > 0 ? fmt::format("{} (+{:.0f})", amount, std::trunc(extra)) : amount;
}

// Enhancement levels don't raise extended attributes, so the bonus is taken from the bare value.
std::string ExtendedAmountText(float value, float bonus) {
    const std::string amount = Util::FormatNum(value, true);
    const float extra = value * bonus;
    return extra > 0 ? fmt::format("{} (+{})", amount, Util::FormatNum(extra, true)) : amount;
}

}  // namespace

KELMORA_REGISTER(Equipment);

Equipment::Equipment() : InventoryItemDetail(kClass) {
    addFlag = false;
}

float Equipment::GetAddition() const {
    const Player* player = Player::Find();
    if (!player) return 0;

    // Worn pieces are matched by id, and a null entry is an empty slot.
    const auto isThis = [this](const auto& worn) { return worn && worn->id == id; };
    const bool suitsWearer = std::ranges::any_of(player->myHero.list, [&](const auto& hero) {
        return Suits(hero->fiveElement) && std::ranges::any_of(hero->equipments, isThis);
    });
    return suitsWearer ? kElementAddition : 0;
}

// The enhancement is truncated for each attribute before it is summed: 50 stars on 41 attack give
// 10.25 * 5 = 51.25 and count 51. The elemental bonus is left out, so power doesn't depend on the
// wearer.
int Equipment::Power() const {
    double power = attr.Power();
    for (const AttrMember& member : kBaseAttrMembers) {
        const float weight = member.stateType == StateType::Health ? kHealthWeight : kOtherBaseWeight;
        power += std::trunc(Enhancement(attr[member], star) * weight);
    }
    return PowerConfig::Truncate(power);
}

std::string Equipment::GetName() const {
    return star > 0 ? fmt::format("{}+{}", name, star) : name;
}

std::string Equipment::GetDesc() const {
    const float bonus = GetAddition();
    std::string text = fmt::format("{} <color=green>战力{}</color>\n", GetLevel(), Power());
    for (const AttrMember& member : kAttrMembers) {
        const float value = attr[member];
        if (value == 0) continue;
        text += fmt::format("{}<color=green> +{}</color>\n", member.label,
                            member.IsBase() ? BaseAmountText(value, star, bonus) : ExtendedAmountText(value, bonus));
    }
    if (!author.empty()) text += fmt::format("锻造者 <color=green>{}</color>", author);
    return text;
}

std::string Equipment::GetCategory() const {
    return EnumUtil::GetName(type);
}

std::string Equipment::GetExt() const {
    return Util::Colored(EnumUtil::GetName(fiveElement), Util::GetFiveElementColor(fiveElement));
}

std::string Equipment::GetLevel() const {
    return fmt::format("{}级", level);
}

std::string Equipment::GetInfo() const {
    return star > 0 ? fmt::format("<color=green>+{}</color>", star) : std::string();
}

void Equipment::AfterRead() {
    InventoryItemDetail::AfterRead();
    level = LevelConfig::HoldInRange(level);
    // Only the lower end is held, as a negative star would make Enhancement subtract from the
    // attributes.
    star = std::max<int>(star, 0);
}

}  // namespace kelmora
