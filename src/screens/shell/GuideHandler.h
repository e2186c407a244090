// The step tutorial: a chain of buttons to press, one at a time, that may lead through several scenes. Each step lays
// the mask (Guide) over the screen with a pointer on the next button; pressing that button moves the chain on, a press
// anywhere else ends it. It lives on the manager's object, so a chain outlasts the scene loads that its steps cause.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace kelmora {

class GuideHandler final : public Component {
public:
    // The hub bar's buttons, which a chain names by the scene they open.
    static constexpr std::array<std::string_view, 5> navList = {"Home", "Follower", "Adventure", "Trial",
                                                                "ResourceArea"};
    // How long a pressed button has to do its work, a scene load included, before the next step is looked for.
    static constexpr double kStepSeconds = 0.3;

    // The manager's, or null where there is none.
    static GuideHandler* Find();

    // Starts a chain of object names in place of any pending one.
    void Mask(std::vector<std::string> names);
    // Points at the next target, if it can be found, and consumes its name.
    void Exec();
    // After a press on a mask of `chain`: goes on with the chain when the target was pressed, and ends it otherwise.
    // A press that began a new chain neither ends nor advances that one.
    void Next(bool targetFlag, int chain);
    // The chain now pending, counted from the first.
    int Chain() const { return chain_; }

    const std::vector<std::string>& TargetNames() const { return targetNames_; }

private:
    Routine DoNext(bool targetFlag, int chain);
    static Object* FindTarget(std::string_view name);

    std::vector<std::string> targetNames_;
    int chain_ = 0;
};

}  // namespace kelmora
