// How a script names something on screen: by the name of an active object (`Follower`), by that and names of some of
// its ancestors (`Nav/Follower`), or by a part of a visible text in double quotes. `@2` at the end asks for the second
// match in hierarchy order.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace kelmora {

class Target {
public:
    explicit Target(std::string_view written);

    const std::string& Written() const { return written_; }

    // Null when nothing on screen matches.
    Object* Find() const;
    // Throws instead.
    Object& Require() const;

private:
    bool Matches(const Object& object) const;

    std::string written_;
    std::string pattern_;
    bool byText_ = false;
    int ordinal_ = 1;
};

}  // namespace kelmora
