// The movements that the whole interface shares. Each plays by itself when its object is shown: node.Animated(...).
#pragma once

#include "engine/ui/Animation.h"

namespace kelmora::Motion {

// A panel swelling into place.
AnimationSet PopIn();
// An item landing with a bounce, after `delay`.
AnimationSet Land(float delay = 0);
AnimationSet FadeIn(float seconds = 0.15f);

// These go on for ever.
// To and fro, `reach` either way.
AnimationSet Drift(Vec2 reach, float period);
AnimationSet Spin(float period);
AnimationSet Pulse(float peakScale, float period);
AnimationSet Twinkle(float leastOpacity, float period);

}  // namespace kelmora::Motion
