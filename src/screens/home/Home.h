// The sect, which the player always comes back to: its buildings and menus open the game's popups.
#pragma once

#include "screens/shell/kit/View.h"

namespace kelmora {

class Home : public View {
public:
    static constexpr std::string_view kScene = "Home";
    static void Build(Node root);

private:
    void Start() override;
};

}  // namespace kelmora
