// What a full figure can do. Each state returns to "Idle" when it ends, unless it loops.
//
//     at leisure   Idle (loops), Hello, Jump, Fly, Success, Fail
//     posing       Battle, OnGuard, Hail (all loop)
//     fighting     Rush, Back, Hit, Dodge, Block, NormalAttackHand, NormalAttackLeg, NormalAttackRemote, Conjure_0 to 2
//
// While the parameter "IsDead" is true the figure lies in the state "Dead". Every state fires one event as it begins:
// the expression that the face is to wear.
#pragma once

#include <string_view>

#include "engine/ui/Animation.h"

namespace kelmora {

// The names of the objects that the clips move.
namespace FigureJoint {
inline constexpr std::string_view kShadow = "GroundShadow";
inline constexpr std::string_view kBody = "BodyJoint";
inline constexpr std::string_view kHead = "HeadJoint";
inline constexpr std::string_view kBackHair = "BackHairJoint";
inline constexpr std::string_view kFrontArm = "FrontArmJoint";
inline constexpr std::string_view kBackArm = "BackArmJoint";
inline constexpr std::string_view kWrist = "WristJoint";
inline constexpr std::string_view kFrontLeg = "FrontLegJoint";
inline constexpr std::string_view kBackLeg = "BackLegJoint";
}  // namespace FigureJoint

// What is added to the path of a face's sprite.
namespace Expression {
inline constexpr std::string_view kCalm;
inline constexpr std::string_view kClosed = "_close";
inline constexpr std::string_view kHurt = "_hurt";
inline constexpr std::string_view kJoy = "_joy";
}  // namespace Expression

const AnimationSet& FigureClips();

}  // namespace kelmora
