/*
 * Describes every movement as a few whole-body stances with times, and turns them into joint
 * animations. Clip splits a list of stances into one track per joint, while Sway, Gesture and
 * Strike supply the usual timings. FigureClips gathers the results under the state names that
 * AvatarController plays. A joint name here must match an object made for the full figure, and
 * each clip starts by firing the expression for the face.
 */
#include "screens/shell/avatar/FigureClips.h"

namespace kelmora {
namespace {

using namespace Expression;
using namespace FigureJoint;

// The whole figure at one moment, facing right. Angles are degrees away from standing at ease.
struct Stance {
    // Negative y is up, so kLeap's -24 lifts the figure.
    Vec2 shift;
    float lean = 0;  // forwards
    // Stretches the body from the point between the feet, so a crouch at 0.9 lowers the head and
    // leaves the feet where they are.
    float height = 1;
    float nod = 0;
    float frontArm = 0;  // raised outwards
    float backArm = 0;
    float weapon = 0;    // tipped forwards, whatever the arm does
    float frontLeg = 0;  // swung forwards
    float backLeg = 0;
};

// Every value at its default. Most clips begin and end here, which lets one follow another without
// a jump.
constexpr Stance kAtEase;
constexpr Stance kBreatheOut{.frontArm = -4, .backArm = -4};
constexpr Stance kBreatheIn{.height = 1.03f, .nod = -1, .frontArm = 4, .backArm = 4, .weapon = -3};
// Both waving stances use the back arm, so the hand with the weapon stays at rest.
constexpr Stance kWaveHigh{.lean = 3, .nod = 6, .backArm = 76};
constexpr Stance kWaveLow{.lean = 2, .nod = 4, .backArm = 40};
// Serves as the take-off and the landing of "Jump", and as the start of the leg attack.
constexpr Stance kCrouch{.height = 0.9f, .nod = 3, .frontArm = -12, .backArm = -12};
constexpr Stance kLeap{
    .shift = {0, -24}, .height = 1.05f, .frontArm = 45, .backArm = 45, .frontLeg = 20, .backLeg = -20};
constexpr Stance kHoverLow{
    .shift = {0, -15}, .lean = 6, .frontArm = 28, .backArm = 34, .frontLeg = -12, .backLeg = -28};
constexpr Stance kHoverHigh{
    .shift = {0, -23}, .lean = 8, .frontArm = 42, .backArm = 48, .frontLeg = -20, .backLeg = -36};
constexpr Stance kCheer{
    .shift = {0, -12}, .height = 1.04f, .nod = -5, .frontArm = 68, .backArm = 68, .frontLeg = 14, .backLeg = -14};
constexpr Stance kCheerLanded{.height = 0.96f, .frontArm = 42, .backArm = 42};
constexpr Stance kSlump{.lean = 5, .height = 0.92f, .nod = 13, .frontArm = -26, .backArm = -26, .weapon = 65};
// "Battle" and "OnGuard" both sway between these two guards, and differ only in pace: 0.7 against
// 1.8 seconds.
constexpr Stance kGuardLow{
    .lean = 3, .height = 0.96f, .frontArm = 22, .backArm = 12, .weapon = 8, .frontLeg = 14, .backLeg = -10};
constexpr Stance kGuardHigh{.lean = 1, .frontArm = 32, .backArm = 20, .frontLeg = 12, .backLeg = -10};
constexpr Stance kStride{.shift = {0, -4}, .lean = 10, .backArm = 40, .weapon = 25, .frontLeg = 40, .backLeg = -40};
constexpr Stance kRetreat{.shift = {0, -10}, .lean = -9, .frontArm = 30, .backArm = 15, .frontLeg = 28, .backLeg = 14};
constexpr Stance kRecoil{.shift = {-8, 0}, .lean = -9, .nod = -9, .frontArm = 35, .backArm = 25, .frontLeg = 18};
constexpr Stance kSidestep{.shift = {-24, -6}, .lean = -14, .frontArm = 25, .backArm = 35, .frontLeg = 30};
constexpr Stance kBrace{.shift = {-3, 0},
                        .height = 0.93f,
                        .nod = 5,
                        .frontArm = 45,
                        .backArm = -30,
                        .weapon = -20,
                        .frontLeg = 18,
                        .backLeg = -14};
// From here to kSlash the weapon tips from -22 to 75, a swing of 97 degrees, while the arm drops
// from 70 to 0.
constexpr Stance kWindUp{.shift = {-4, 0}, .lean = -8, .frontArm = 70, .backArm = -10, .weapon = -22};
constexpr Stance kSlash{.shift = {12, 0}, .lean = 12, .backArm = 45, .weapon = 75, .frontLeg = 32, .backLeg = -24};
// The nod of 10 takes back half of the backward lean of 20, so the head stays more upright than
// the body.
constexpr Stance kKick{
    .shift = {16, -10}, .lean = -20, .nod = 10, .frontArm = 35, .backArm = 50, .frontLeg = 78, .backLeg = -15};
constexpr Stance kPoint{.shift = {5, 0}, .lean = 6, .frontArm = 52, .backArm = 20, .weapon = 42, .backLeg = -14};
constexpr Stance kInvoke{.shift = {0, -9}, .height = 1.04f, .nod = -6, .frontArm = 70, .backArm = 70, .weapon = -10};
constexpr Stance kCrane{.shift = {0, -14}, .lean = -4, .frontArm = 48, .backArm = 62, .frontLeg = 62};
// The body turns about the feet, so a lean of -80 swings the neck, 50 units up, about 49 units
// back. The shift of 44 brings it to within about 5 units of the middle, so the fallen figure
// stays near its place.
constexpr Stance kFallen{
    .shift = {44, -20}, .lean = -80, .nod = 6, .frontArm = -20, .backArm = -20, .weapon = 95, .frontLeg = 15};

constexpr Color kWounded = Color::Hex(0xFF7A70);
constexpr Color kLifeless = Color::Hex(0x7C8496);
// At kLeap the shadow's scale is 1 - 24 * 0.014 = 0.664. A lift of more than about 71 units would
// make it negative.
constexpr float kShadowShrinkPerUnit = 0.014f;

// The pose of each joint at every stance. An arm's raising turns it anticlockwise, and the wrist makes up for that.
AnimationClip Clip(std::string name, std::string_view expression, const Keyframes<Stance>& stances,
                   Ease ease = Ease::Out) {
    // Takes one value out of each stance and keeps the times. The element type follows from what
    // `read` returns, so the same code makes tracks of angles, scales and offsets.
    const auto track = [&stances](auto read) {
        Keyframes<decltype(read(kAtEase))> keys;
        for (const auto& key : stances) keys.push_back({key.time, read(key.value)});
        return keys;
    };
    // Shared by the head and the back hair, which are separate joints so that the body can be
    // drawn between them. Different angles would pull the hair off the head.
    const auto nods = track([](const Stance& s) { return s.nod; });
    // The last stance's time is the clip's length, so the list must not be empty and has to be in
    // order of time. The wrist adds the arm's angle back: at kWindUp the arm turns by -70 and the
    // wrist by 70 - 22 = 48, which leaves the weapon at -22 relative to the body.
    return AnimationClip(std::move(name), stances.back().time)
        .Fire(0, std::string(expression))
        .Move(kBody, track([](const Stance& s) { return s.shift; }), ease)
        .Rotate(kBody, track([](const Stance& s) { return s.lean; }), ease)
        .Stretch(kBody, track([](const Stance& s) {
                     return Vec2{1, s.height};
                 }),
                 ease)
        .Rotate(kHead, nods, ease)
        .Rotate(kBackHair, nods, ease)
        .Rotate(kFrontArm, track([](const Stance& s) { return -s.frontArm; }), ease)
        .Rotate(kBackArm, track([](const Stance& s) { return -s.backArm; }), ease)
        .Rotate(kWrist, track([](const Stance& s) { return s.frontArm + s.weapon; }), ease)
        .Rotate(kFrontLeg, track([](const Stance& s) { return -s.frontLeg; }), ease)
        .Rotate(kBackLeg, track([](const Stance& s) { return -s.backLeg; }), ease)
        .Move(kShadow, track([](const Stance& s) {
                  // Only the sideways shift is passed on. The shadow stays on the ground while the
                  // body rises, and shrinks instead.
                  return Vec2{s.shift.x, 0};
              }),
              ease)
        .Scale(kShadow, track([](const Stance& s) { return 1 + s.shift.y * kShadowShrinkPerUnit; }), ease);
}

// Begins and ends in the same stance, so the loop has no seam. "Idle" lasts 1.6 seconds and
// reaches `to` at 0.8.
AnimationClip Sway(std::string name, std::string_view expression, float seconds, const Stance& from, const Stance& to) {
    return Clip(std::move(name), expression, {{0, from}, {seconds / 2, to}, {seconds, from}}, Ease::Sine).Loop();
}

// Snaps into a stance, keeps it and relaxes.
AnimationClip Gesture(std::string name, std::string_view expression, float seconds, const Stance& stance) {
    // "Fail", with 1.4 seconds, reaches its stance at 0.28, holds it until 0.98 and is at ease
    // again at 1.4.
    return Clip(std::move(name), expression,
                {{0, kAtEase}, {seconds * 0.2f, stance}, {seconds * 0.7f, stance}, {seconds, kAtEase}});
}

AnimationClip Strike(std::string name, const Stance& ready, const Stance& blow) {
    return Clip(std::move(name), kCalm, {{0, kAtEase}, {0.12f, ready}, {0.24f, blow}, {0.38f, blow}, {0.55f, kAtEase}});
}

}  // namespace

const AnimationSet& FigureClips() {
    // Built on the first call and shared by all figures after that, so the reference stays valid.
    // A renamed state must also be renamed where it is played: RandomAction compares with "Idle"
    // and picks from a list of these names. "Dead" is the one clip that neither loops nor returns
    // to its first stance; its shadow is gone at 0.3 seconds, before the fall ends at 0.45.
    static const AnimationSet clips{
        Sway("Idle", kCalm, 1.6f, kBreatheOut, kBreatheIn).Default(),
        Clip("Hello", kJoy,
             {{0, kAtEase},
              {0.25f, kWaveHigh},
              {0.45f, kWaveLow},
              {0.65f, kWaveHigh},
              {0.85f, kWaveLow},
              {1.05f, kWaveHigh},
              {1.35f, kAtEase}},
             Ease::Sine),
        Clip("Jump", kCalm, {{0, kAtEase}, {0.15f, kCrouch}, {0.42f, kLeap}, {0.68f, kCrouch}, {0.85f, kAtEase}},
             Ease::Sine),
        Clip("Fly", kCalm, {{0, kAtEase}, {0.6f, kHoverHigh}, {1.2f, kHoverLow}, {1.8f, kHoverHigh}, {2.5f, kAtEase}},
             Ease::Sine),
        Clip("Success", kJoy,
             {{0, kAtEase},
              {0.22f, kCheer},
              {0.44f, kCheerLanded},
              {0.66f, kCheer},
              {0.88f, kCheerLanded},
              {1.1f, kAtEase}},
             Ease::Sine),
        Gesture("Fail", kClosed, 1.4f, kSlump),

        Sway("Battle", kCalm, 0.7f, kGuardLow, kGuardHigh),
        Sway("OnGuard", kCalm, 1.8f, kGuardLow, kGuardHigh),
        Sway("Hail", kJoy, 0.6f, kCheerLanded, kCheer),

        Gesture("Rush", kCalm, 0.6f, kStride),
        Gesture("Back", kCalm, 0.45f, kRetreat),
        Gesture("Hit", kHurt, 0.35f, kRecoil).Tint(kBody, {{0.1f, kWounded}, {0.3f, kWhite}}),
        Gesture("Dodge", kCalm, 0.45f, kSidestep),
        Gesture("Block", kClosed, 0.6f, kBrace),
        Strike("NormalAttackHand", kWindUp, kSlash),
        Strike("NormalAttackLeg", kCrouch, kKick),
        Strike("NormalAttackRemote", kWindUp, kPoint),
        Gesture("Conjure_0", kClosed, 0.9f, kInvoke),
        Gesture("Conjure_1", kCalm, 0.9f, kPoint),
        Gesture("Conjure_2", kCalm, 0.9f, kCrane),
        Clip("Dead", kClosed, {{0, kAtEase}, {0.1f, kRecoil}, {0.45f, kFallen}})
            .Tint(kBody, {{0.1f, kWhite}, {0.45f, kLifeless}})
            .Fade(kShadow, {{0, 1}, {0.3f, 0}})
            .While("IsDead"),
    };
    return clips;
}

}  // namespace kelmora
