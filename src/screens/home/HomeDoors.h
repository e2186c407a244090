// The buildings and menus of the home view, each with what a press on it opens. The layout draws them from these
// tables and the view links them, so a button meets its popup in one row of HomeDoors.cpp, where the popup is named by
// its view's class.
#pragma once

#include <span>
#include <string_view>

#include "engine/core/Geometry.h"

namespace kelmora::HomeDoors {

// The notice board, which the home layout adds to the canvas itself.
inline constexpr std::string_view kNoticePanel = "WxMpPopup";

struct Building {
    const char* button;
    const char* sprite;
    const char* name;
    Vec2 center;
    float plateY;
    void (*open)();
};

// From the back to the front.
extern const std::span<const Building> kBuildings;

struct Menu {
    const char* button;
    const char* icon;
    const char* caption;
    Vec2 center;
    void (*open)();
};

extern const std::span<const Menu> kMenus;

}  // namespace kelmora::HomeDoors
