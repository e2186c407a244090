// The names of the adventure's maps, in the order they are travelled. The login names the game's areas after them too.
#pragma once

#include <array>
#include <string_view>

namespace kelmora {

inline constexpr int kStagesPerMap = 20;

inline constexpr std::array<std::string_view, 24> kStageNames = {
    "仙灵岛", "碧波潭", "万兽林", "幻影沼", "灵泉谷", "幽冥洞", "红叶林", "极乐湖",
    "虎跳峡", "佛音谷", "翠云峰", "玉龙峰", "金银山", "沧海湾", "云栈洞", "火焰山",
    "黑石山", "金鳞滩", "冰封谷", "云梦泽", "七星海", "迷雾林", "龙吟窟", "龙脉峰",
};

}  // namespace kelmora
