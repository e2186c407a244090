// The enumerations that the model, the battle and the screens share, with the names that the player sees. Their numbers
// are stored in saves and sent to the server: a member may be added at the end, but never moved.
#pragma once

#include <concepts>
#include <string>

#include "engine/core/Enum.h"

namespace kelmora {

struct EnumNameAttribute {
    std::string_view name;
    std::string_view shortName;
};

// clang-format off
KELMORA_ENUM_WITH(BattleType, EnumNameAttribute,
    (Stage, "关卡"),
    (Challenge, "战轮千重"),
    (Tower, "通天塔"),
    (Arena, "斗神坛"),
    (Invade, "入侵"),
    (Fight, "切磋"));

// Whom a skill or state reaches.
KELMORA_ENUM_WITH(ScopeUnit, EnumNameAttribute,
    (All, "全体"),
    (Single, "单体"),
    (FrontRow, "优先前排所有"),
    (BackRow, "优先后排所有"),
    (Random, "随机"));

// Which target a single-target scope picks.
KELMORA_ENUM_WITH(SingleType, EnumNameAttribute,
    (MaxAttack, "攻击力最高"),
    (MinHealth, "生命值最低"),
    (BackRow, "优先后排单体"),
    (FrontRow, "优先前排单体"),
    (Random, "随机"),
    (Default, "单体"));

KELMORA_ENUM_WITH(ActionType, EnumNameAttribute,
    (Attack, "攻击"),
    (Heal, "回血"));

KELMORA_ENUM(Gender, Male, Female);

KELMORA_ENUM_WITH(ElixirType, EnumNameAttribute,
    (Exp, "修为丹"),
    (Attack, "凌风丹"),
    (Defense, "磐石丹"),
    (Health, "益气丹"),
    (Speed, "神行丹"),
    (Addition, "悟性丹"),
    (Resist, "根骨丹"));

// Also the slot in which a hero wears the piece.
KELMORA_ENUM_WITH(EquipmentType, EnumNameAttribute,
    (Necklace, "项链"),
    (Ring, "戒指"),
    (Accessory, "饰品"),
    (Shoes, "鞋子"));

KELMORA_ENUM_WITH(HeroType, EnumNameAttribute,
    (Tank, "力士"),
    (Warrior, "游侠"),
    (Mage, "法师"),
    (Support, "符咒师"));

// `All` stands for every element.
KELMORA_ENUM_WITH(FiveElement, EnumNameAttribute,
    (Jin, "金"),
    (Mu, "木"),
    (Shui, "水"),
    (Huo, "火"),
    (Tu, "土"),
    (All, "满"));

KELMORA_ENUM_WITH(SkillType, EnumNameAttribute,
    (Attack, "攻击"),
    (Restore, "回血"),
    (Revive, "复活"));

// The members up to `DamageReduction` each change the attribute of the same name; the rest are effects.
KELMORA_ENUM_WITH(StateType, EnumNameAttribute,
    (Health, "生命", "血"),
    (Attack, "攻击力", "攻"),
    (Defense, "防御", "防"),
    (Speed, "速度", "速"),
    (CriticalStrike, "暴击", "暴"),
    (CriticalDamage, "暴伤", "伤"),
    (Hit, "命中", "命"),
    (Dodge, "闪避", "闪"),
    (Leech, "吸血", "吸"),
    (Block, "格挡", "挡"),
    (Penetrate, "穿透", "穿"),
    (Throns, "反伤", "反"),
    (CounterAttack, "反击", "反"),
    (Combo, "连击", "连"),
    (HealingEffect, "治疗效果", "疗"),
    (ReceivingHealingEffect, "受疗效果", "疗"),
    (ResistCounterAttack, "抵抗反击", "抗"),
    (ResistCombo, "抵抗连击", "抗"),
    (ResistCriticalStrike, "抵抗暴击", "抗"),
    (ResistCriticalDamage, "抵抗暴伤", "抗"),
    (NormalAttackAddition, "普攻增伤", "增"),
    (NormalAttackReduction, "普攻减伤", "减"),
    (SkillAttackAddition, "技攻增伤", "增"),
    (SkillAttackReduction, "技攻减伤", "减"),
    (DamageAddition, "最终增伤", "增"),
    (DamageReduction, "最终减伤", "减"),
    (Restore, "回复生命", "回"),
    (Shield, "护盾", "盾"),
    (Bleed, "流失", "流"),
    (Stun, "眩晕", "晕"),
    (Paralysis, "封印", "封"),
    (Confusion, "混乱", "乱"),
    (ReduceState, "清除状态", "清"),
    (ResistantAbnormal, "抵抗异常状态", "抗"));

KELMORA_ENUM_WITH(LiveSkillType, EnumNameAttribute,
    (Woodcutting, "伐木"),
    (Hunting, "狩猎"),
    (Mining, "挖矿"),
    (Fishing, "钓鱼"),
    (Herbalism, "采药"),
    (Crafting, "炼器"),
    (Alchemy, "炼丹"));

KELMORA_ENUM_WITH(RawMaterialType, EnumNameAttribute,
    (Metal, "金石"),
    (Mineral, "矿物"),
    (Fur, "毛皮"),
    (Horn, "兽角、结晶"),
    (Wood, "木料"),
    (Stump, "树根、树皮"),
    (Bone, "鱼骨、鱼鳞"),
    (Conch, "珍珠、贝壳"),
    (Herbs, "草药"),
    (CraftingGold, "炼器符"),
    (CraftingRed, "炼器符"),
    (Alchemy1, "九天龙鳞"),
    (Alchemy2, "七彩凤羽"));

// The event that sets a talent off.
KELMORA_ENUM_WITH(TalentEmitType, EnumNameAttribute,
    (Health, "生命低于"),
    (Attack, "攻击"),
    (NormalAttack, "普通攻击"),
    (SkillAttack, "技能攻击"),
    (BeAttack, "被攻击"),
    (Block, "格挡"),
    (Dodge, "闪避"));
// clang-format on

// The quarter of a range in which a random value falls; `Default` rolls for the quarter first.
KELMORA_ENUM(ValueMode, Min, Lower, Upper, Max, Default);

// Not listed, so that a frame of an unknown kind keeps its number rather than passing for chat.
enum class MsgType : int { Chat, Login, Email };

namespace EnumUtil {

// The name that the player sees. A member without one shows its own name, and a stray value its number.
template <ListedEnum E>
std::string GetName(E value, bool shortFlag = false) {
    if (!IsEnumMember(value)) return std::to_string(static_cast<int>(value));
    if constexpr (requires {
                      { ListEnumAttributes(value)[0] } -> std::convertible_to<EnumNameAttribute>;
                  }) {
        const EnumNameAttribute& names = EnumAttribute(value);
        return std::string(shortFlag ? names.shortName : names.name);
    }
    return std::string(EnumName(value));
}

template <ListedEnum E>
std::string GetShortName(E value) {
    return GetName(value, true);
}

}  // namespace EnumUtil
}  // namespace kelmora
