// Animations as data: named clips of keyframes on an object and its descendants, shared by all who play them.
//
//     const AnimationSet kFigure{
//         AnimationClip("Idle", 1.6f).Default().Loop().Rotate("Arm", {{0, -4}, {0.8f, 4}, {1.6f, -4}}, Ease::Sine),
//         AnimationClip("Attack", 0.3f).Move("", {{0, {}}, {0.1f, {12, 0}}, {0.3f, {}}}).Fire(0.1f, "Hit"),
//         AnimationClip("Dead", 0.4f).While("IsDead").Rotate("", {{0, 0}, {0.4f, -80}}).Fade("", {{0, 1}, {0.4f, 0}}),
//     };
//
// A key is {seconds, value}. A path names a descendant at any depth, and "" the animator's own object. Values are a
// Pose: they are relative to the transform, which they never change.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Appearance.h"
#include "engine/ui/Ease.h"

namespace kelmora {

template <class T>
struct Keyframe {
    float time = 0;
    T value{};
};

template <class T>
using Keyframes = std::vector<Keyframe<T>>;

class AnimationClip {
public:
    AnimationClip(std::string name, float seconds) : name_(std::move(name)), seconds_(seconds) {}

    // Plays when its object is shown and, if it loops, whenever another clip has ended.
    AnimationClip& Default();
    AnimationClip& Loop();
    // Stays in its last pose.
    AnimationClip& Hold();
    // Plays and holds as long as the boolean parameter is true, and no other clip can interrupt it.
    AnimationClip& While(std::string parameter);

    // The ease applies between each key and the next.
    AnimationClip& Move(std::string_view path, Keyframes<Vec2> keys, Ease ease = Ease::Out);
    AnimationClip& Scale(std::string_view path, Keyframes<float> keys, Ease ease = Ease::Out);
    AnimationClip& Stretch(std::string_view path, Keyframes<Vec2> keys, Ease ease = Ease::Out);
    AnimationClip& Rotate(std::string_view path, Keyframes<float> keys, Ease ease = Ease::Out);
    AnimationClip& Fade(std::string_view path, Keyframes<float> keys, Ease ease = Ease::Linear);
    AnimationClip& Tint(std::string_view path, Keyframes<Color> keys, Ease ease = Ease::Linear);
    // From each key on, the image shows that sprite; "" is its own.
    AnimationClip& Show(std::string_view path, Keyframes<std::string> sprites);
    // Raises Animator::fired.
    AnimationClip& Fire(float time, std::string event);

private:
    friend class AnimationSet;
    friend class Animator;

    using Track = std::function<void(Pose& pose, float time)>;
    struct Part {
        std::string path;
        std::vector<Track> tracks;
    };

    AnimationClip& Add(std::string_view path, Track track);

    std::string name_;
    float seconds_;
    std::string parameter_;
    std::vector<Part> parts_;
    Keyframes<std::string> events_;  // in order of time
    bool default_ = false;
    bool loops_ = false;
    bool holds_ = false;
};

// Copies share the clips, which never change.
class AnimationSet {
public:
    AnimationSet(std::initializer_list<AnimationClip> clips) : AnimationSet(std::vector(clips)) {}
    explicit AnimationSet(std::vector<AnimationClip> clips);

    // Each is null when there is none.
    const AnimationClip* Find(std::string_view name) const;
    const AnimationClip* FindByParameter(std::string_view parameter) const;
    const AnimationClip* FindDefault() const;

private:
    std::shared_ptr<const std::vector<AnimationClip>> clips_;
};

}  // namespace kelmora
