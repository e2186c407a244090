/*
 * Builds animation clips out of tracks and finds clips in a set. Each builder call stores a
 * function that changes a pose for a given time, grouped by the path of the part it moves, and
 * returns the clip for chaining. Tracks add to or multiply what the pose already holds, so several
 * on one part combine. Keys must be in ascending order of time, as they are searched by halving.
 */
#include "engine/ui/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"

namespace kelmora {
namespace {

// Must stand before Blending: a template finds an overload for a plain float only if it is already
// declared.
float Lerp(float from, float to, float share) {
    return std::lerp(from, to, share);
}

// The first key strictly later than the time. Of several keys at the same time the last one
// therefore holds.
template <class T>
auto FirstKeyAfter(const Keyframes<T>& keys, float time) {
    return std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
}

// A track that hands `apply` the value between the keys. Before the first and after the last key, theirs holds.
template <class T, class Apply>
auto Blending(Keyframes<T> keys, Ease ease, Apply apply) {
    // Checked while the clip is built, because the track reads a key whatever the time is.
    if (keys.empty()) throw std::logic_error("an animation track needs a key");
    return [keys = std::move(keys), ease, apply](Pose& pose, float time) {
        const auto next = FirstKeyAfter(keys, time);
        if (next == keys.begin()) return apply(pose, next->value);
        const auto last = next - 1;
        if (next == keys.end()) return apply(pose, last->value);
        // The divisor is never zero, since the next key is later than the time and the last one is
        // not. With value 1 at 0 s and 3 at 2 s, linear easing gives 1.5 at 0.5 s.
        apply(pose, Lerp(last->value, next->value, Eased(ease, (time - last->time) / (next->time - last->time))));
    };
}

template <class Matches>
const AnimationClip* FindIn(const std::vector<AnimationClip>& clips, Matches matches) {
    const auto found = std::ranges::find_if(clips, matches);
    return found == clips.end() ? nullptr : &*found;
}

}  // namespace

AnimationClip& AnimationClip::Default() {
    default_ = true;
    return *this;
}

AnimationClip& AnimationClip::Loop() {
    // A clip without length cannot loop.
    loops_ = seconds_ > 0;
    return *this;
}

AnimationClip& AnimationClip::Hold() {
    holds_ = true;
    return *this;
}

// A clip bound to a parameter also holds, so Hold need not be called as well.
AnimationClip& AnimationClip::While(std::string parameter) {
    parameter_ = std::move(parameter);
    return Hold();
}

AnimationClip& AnimationClip::Move(std::string_view path, Keyframes<Vec2> keys, Ease ease) {
    return Add(path, Blending(std::move(keys), ease, [](Pose& pose, Vec2 offset) { pose.offset += offset; }));
}

AnimationClip& AnimationClip::Scale(std::string_view path, Keyframes<float> keys, Ease ease) {
    return Add(path, Blending(std::move(keys), ease, [](Pose& pose, float by) { pose.scale = pose.scale * by; }));
}

AnimationClip& AnimationClip::Stretch(std::string_view path, Keyframes<Vec2> keys, Ease ease) {
    return Add(path, Blending(std::move(keys), ease, [](Pose& pose, Vec2 by) { pose.scale = pose.scale * by; }));
}

AnimationClip& AnimationClip::Rotate(std::string_view path, Keyframes<float> keys, Ease ease) {
    return Add(path, Blending(std::move(keys), ease, [](Pose& pose, float degrees) { pose.rotation += degrees; }));
}

AnimationClip& AnimationClip::Fade(std::string_view path, Keyframes<float> keys, Ease ease) {
    // Multiplies the opacity, so two fades of 0.5 leave 0.25.
    return Add(path, Blending(std::move(keys), ease, [](Pose& pose, float opacity) { pose.tint.a *= opacity; }));
}

AnimationClip& AnimationClip::Tint(std::string_view path, Keyframes<Color> keys, Ease ease) {
    return Add(path, Blending(std::move(keys), ease, [](Pose& pose, Color tint) { pose.tint = pose.tint * tint; }));
}

AnimationClip& AnimationClip::Show(std::string_view path, Keyframes<std::string> sprites) {
    return Add(path, [keys = std::move(sprites)](Pose& pose, float time) {
        const auto next = FirstKeyAfter(keys, time);
        // Sprites switch without blending. Before the first key, or with no keys, the pose keeps
        // the sprite it has.
        if (next != keys.begin()) pose.sprite = NeedSprite((next - 1)->value);
    });
}

// An event beyond the end would never come, and a battle would wait for it for ever.
AnimationClip& AnimationClip::Fire(float time, std::string event) {
    // In a clip of 2 seconds an event set for 2.5 fires at 2.
    time = std::min(time, seconds_);
    // Keeps the events sorted by time whatever the order of the calls; events at the same time
    // stay in the order they were added.
    events_.insert(FirstKeyAfter(events_, time), {time, std::move(event)});
    return *this;
}

AnimationClip& AnimationClip::Add(std::string_view path, Track track) {
    // One part per path, made when its first track arrives; later tracks are added behind the
    // earlier ones.
    const auto found = std::ranges::find(parts_, path, &Part::path);
    Part& part = found != parts_.end() ? *found : parts_.emplace_back(Part{std::string(path)});
    part.tracks.push_back(std::move(track));
    return *this;
}

AnimationSet::AnimationSet(std::vector<AnimationClip> clips)
    : clips_(std::make_shared<const std::vector<AnimationClip>>(std::move(clips))) {}

// This and the two searches below return the first match or null. The pointer leads into the
// shared list and is valid only as long as that list lives.
const AnimationClip* AnimationSet::Find(std::string_view name) const {
    return FindIn(*clips_, [name](const AnimationClip& clip) { return clip.name_ == name; });
}

const AnimationClip* AnimationSet::FindByParameter(std::string_view parameter) const {
    return FindIn(*clips_, [parameter](const AnimationClip& clip) { return clip.parameter_ == parameter; });
}

const AnimationClip* AnimationSet::FindDefault() const {
    return FindIn(*clips_, [](const AnimationClip& clip) { return clip.default_; });
}

}  // namespace kelmora
