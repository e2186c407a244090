/*
 * Makes the shared animation sets from two kinds of clip: one that plays once and one that loops.
 * The empty path in the tracks stands for the animated object itself, and all times are in
 * seconds.
 */
#include "screens/shell/theme/Motion.h"

namespace kelmora::Motion {
namespace {

AnimationClip Once(float seconds) {
    return AnimationClip("Appear", seconds).Default();
}

AnimationClip Endless(float period) {
    return AnimationClip("Idle", period).Default().Loop();
}

template <class T>
Keyframes<T> ThereAndBack(T from, T to, float period) {
    // Ends on the value it began with, so the loop has no jump: Twinkle(0.6, 2) goes from 1 to 0.6
    // at one second and back to 1 at two.
    return {{0, from}, {period / 2, to}, {period, from}};
}

}  // namespace

AnimationSet PopIn() {
    constexpr float kSeconds = 0.15f;
    return {Once(kSeconds).Scale("", {{0, 0.9f}, {kSeconds, 1}}).Fade("", {{0, 0}, {kSeconds / 2, 1}})};
}

AnimationSet Land(float delay) {
    // The clip includes the wait: a delay of 0.8 gives keys from 0.8 to 1.05, with full opacity at
    // 0.88.
    const float end = delay + 0.25f;
    return {Once(end).Scale("", {{delay, 0.3f}, {end, 1}}, Ease::Back).Fade("", {{delay, 0}, {delay + 0.08f, 1}})};
}

AnimationSet FadeIn(float seconds) {
    return {Once(seconds).Fade("", {{0, 0}, {seconds, 1}})};
}

AnimationSet Drift(Vec2 reach, float period) {
    return {Endless(period).Move("", ThereAndBack(-reach, reach, period), Ease::Sine)};
}

AnimationSet Spin(float period) {
    // A full turn looks the same as none, and the even speed hides the seam between rounds.
    return {Endless(period).Rotate("", {{0, 0}, {period, 360}}, Ease::Linear)};
}

AnimationSet Pulse(float peakScale, float period) {
    return {Endless(period).Scale("", ThereAndBack(1.0f, peakScale, period), Ease::Sine)};
}

AnimationSet Twinkle(float leastOpacity, float period) {
    return {Endless(period).Fade("", ThereAndBack(1.0f, leastOpacity, period), Ease::Sine)};
}

}  // namespace kelmora::Motion
