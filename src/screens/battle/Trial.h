// The hub of the trials: four floating places, which lead to the tower, the arena, the challenge and the travels.
#pragma once

#include "screens/shell/kit/View.h"

namespace kelmora {

class Trial : public View {
public:
    static constexpr std::string_view kScene = "Trial";
    static void Build(Node scene);

private:
    void Start() override;
};

}  // namespace kelmora
