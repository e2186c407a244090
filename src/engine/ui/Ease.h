// The pace of a movement between its two ends.
#pragma once

namespace kelmora {

enum class Ease {
    Linear,
    In,    // starts slowly
    Out,   // ends slowly
    Sine,  // both
    Back,  // overshoots a little and settles
};

// How much of the way is done after `share` of the time.
float Eased(Ease ease, float share);

}  // namespace kelmora
