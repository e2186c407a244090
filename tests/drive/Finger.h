// Does to the running game what a player's finger would, through the real hit test, and lets the result appear.
#pragma once

#include <string_view>

#include "drive/Target.h"
#include "drive/VirtualDevice.h"

namespace kelmora {

// Whether a press at the object's centre would get to it, rather than to something that covers it.
bool IsWithinReach(const Object& object);

// Scrolls the target into view and gives its centre. Throws when a press there would not get to it.
Vec2 Reach(const Target& target);

class Finger {
public:
    explicit Finger(VirtualDevice& device) : device_(device) {}

    void Press(Vec2 point, double seconds = VirtualDevice::kFrameSeconds);
    void Drag(Vec2 from, Vec2 to);
    void Drag(const Target& from, const Target& to);
    // Taps the field and types over its text.
    void Type(const Target& target, std::string_view text);

private:
    VirtualDevice& device_;
};

}  // namespace kelmora
