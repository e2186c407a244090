// The waits of a watched battle, in seconds of engine time.
#pragma once

namespace kelmora::Pacing {

// From the beginning of a wave to its banner, its first action and its skip button.
inline constexpr float kBanner = 0.5f;
inline constexpr float kOpening = 3;
inline constexpr float kSkipButton = 3.5f;

// From the last event of a turn, or the end of a round, to the next turn.
inline constexpr float kBetweenTurns = 1.5f;

// From the start of an attack's animation to its blow or its projectile.
inline constexpr float kWindUp = 0.3f;
// How long a fighter stays at its target.
inline constexpr float kStay = 0.6f;

// From the start of a cast to its effects.
inline constexpr float kConjure = 0.5f;
// From a skill's last hit to a counter-attack.
inline constexpr float kCounterAfterSkill = 0.8f;

// The engine's time scale while the speed button is on.
inline constexpr float kFastTimeScale = 1.25f;

}  // namespace kelmora::Pacing
