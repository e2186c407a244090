// The states that one battle unit is under, kept current while it is open. Any click closes it, and so does the end of
// its hero's figure.
#pragma once

#include "screens/battle/combat/Hero.h"

namespace kelmora {

class StatePopup : public View {
public:
    static constexpr std::string_view kTemplate = "StatePopup";
    static void Build(Node root);

    Handle<Hero> hero;

private:
    void Start() override { StartRoutine(Refresh()); }
    Routine Refresh();
    void BuildStateText() const;
};

}  // namespace kelmora
