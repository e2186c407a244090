/*
 * Builds the level strip and fills it from the player's live skill; the workshop and gathering
 * screens share it.
 */
#include "screens/economy/gathering/LiveSkillLevel.h"

#include "game/model/LiveSkill.h"

namespace kelmora::LiveSkillLevel {

std::string IconOf(LiveSkillType type) {
    return fmt::format("Icons/LiveSkill/{}", EnumName(type));
}

Node AddTo(Node parent) {
    const Node strip = parent.Group("LevelInfo").Sized(350, 30);
    // Across the 350 units the icon ends at 30, the level at 102 and the bar at 310, which leaves
    // the button of 32 its place from 318 on.
    strip.Picture("Icon").At(0, 0, 30, 30);
    strip.Label("Level", {}, Theme::kHeading.Sized(16)).At(34, 0, 68, 30);
    strip.Bar("Exp").At(102, 8, 208, 14);
    strip.IconButton("Help", "UI/btn_help", 32).Pin(Gravity::kRight);
    return strip;
}

void Draw(Widget levelInfo, LiveSkillType type) {
    levelInfo["Icon"].SetSprite(IconOf(type));
    levelInfo["Level"].SetText(fmt::format("等级：{}", LiveSkillUtil::GetLiveSkill(type).level));
    DrawExp(levelInfo["Exp"], type);
}

void DrawExp(Widget bar, LiveSkillType type) {
    const LiveSkill& skill = LiveSkillUtil::GetLiveSkill(type);
    const int need = LiveSkillUtil::GetMaxExp(skill.level);
    // With 30 points of 120 the bar is a quarter full and reads "30/120".
    bar.SetProgress(skill.exp.GetValue(), need).SetText(fmt::format("{}/{}", skill.exp, need));
}

}  // namespace kelmora::LiveSkillLevel
