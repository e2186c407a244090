// The bar along the bottom of the five hub scenes. Each of its buttons is named after the scene that it opens.
#pragma once

#include <array>

#include "screens/shell/kit/View.h"

namespace kelmora {

struct HubScene {
    std::string_view name;
    std::string_view label;
};

inline constexpr auto kHubScenes = std::to_array<HubScene>({
    {"Home", "宗门"},
    {"Follower", "弟子"},
    {"Adventure", "历练"},
    {"Trial", "试炼"},
    {"ResourceArea", "资源"},
});

class Nav : public View {
public:
    // Adds the bar, "Nav", to a scene's canvas.
    static Node AddTo(Node canvas);

    void UpdateView() const;

private:
    void Start() override;
};

}  // namespace kelmora
