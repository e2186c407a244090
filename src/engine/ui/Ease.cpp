/*
 * Turns a share of elapsed time into a share of the way, held at exactly 0 and 1 outside the open
 * range so that a late clock cannot carry a movement past its end.
 */
#include "engine/ui/Ease.h"

#include <cmath>
#include <numbers>

namespace kelmora {

float Eased(Ease ease, float share) {
    constexpr float kOvershoot = 1.70158f;  // goes a tenth too far
    if (share <= 0) return 0;
    if (share >= 1) return 1;

    const float left = 1 - share;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::In: return share * share;
        case Ease::Out: return 1 - left * left;
        case Ease::Sine: return (1 - std::cos(share * std::numbers::pi_v<float>)) / 2;
        // At share 0.5 left is 0.5, and the result is 1 - 0.25 * (1.35079 - 1.70158), about 1.088:
        // past the end already, with the second half to come back.
        case Ease::Back: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    }
    return share;
}

}  // namespace kelmora
