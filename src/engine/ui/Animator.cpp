/*
 * Each change of clip goes through Enter, which clears the old poses, resets the clock and the
 * event index, and counts the entry. Update then advances the time, fires due events, writes the
 * poses and, at the end, holds the last one or hands over to Rest. Listeners may call Play, Stop
 * or SetBool in the middle of this, so Update gives up once the entry count has moved. Clips
 * demanded by a parameter outrank those asked for by Play.
 */
#include "engine/ui/Animator.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Engine.h"

namespace kelmora {
namespace {

// Frame times are summed in floats; without this an event would often come a frame late.
constexpr float kTimeTolerance = 1e-4f;

// Each animator has poses of its own on its parts, so that one on a figure and one on its parent add up.
class AnimatedPose final : public Posed {
public:
    explicit AnimatedPose(Animator& animator) : owner(animator) {}

    Handle<Animator> owner;
};

Posed& PoseFor(Animator& animator, Object& part) {
    for (const auto& component : part.Components()) {
        auto* posed = dynamic_cast<AnimatedPose*>(component.get());
        if (posed && posed->owner.Get() == &animator) return *posed;
    }
    return part.AddComponent<AnimatedPose>(animator);
}

}  // namespace

void Animator::Play(std::string_view state) {
    const AnimationClip* clip = clips_.Find(state);
    if (!clip) return ReportFault(fmt::format("{} has no animation {}", GetObject().Path(), state));
    // While a parameter is true the request is dropped, not kept for later.
    if (demanded_.empty()) Enter(clip);
}

void Animator::Stop() {
    Enter(nullptr);
}

std::string_view Animator::State() const {
    return clip_ ? std::string_view(clip_->name_) : std::string_view();
}

void Animator::SetBool(std::string_view parameter, bool value) {
    const AnimationClip* clip = clips_.FindByParameter(parameter);
    if (!clip) return ReportFault(fmt::format("{} has no animation parameter {}", GetObject().Path(), parameter));
    if (GetBool(parameter) == value) return;

    if (value) {
        demanded_.push_back(clip);
        Enter(clip);
    } else {
        // With A and then B set, B shows. Clearing A only takes it off the list, and clearing B
        // brings A back through Rest.
        std::erase(demanded_, clip);
        if (clip_ == clip) Rest();
    }
}

bool Animator::GetBool(std::string_view parameter) const {
    // An unknown parameter gives null, which is never in the list, so it reads as false without a
    // fault.
    return std::ranges::count(demanded_, clips_.FindByParameter(parameter)) > 0;
}

void Animator::OnEnable() {
    // A clip started on a hidden object waits here. Hiding clears it but not the demanded ones, so
    // those return when the object is shown again.
    if (clip_) {
        Enter(clip_);
    } else if (!demanded_.empty()) {
        Enter(demanded_.back());
    } else if (autoPlay) {
        Enter(clips_.FindDefault());
    }
}

void Animator::Update() {
    time_ += Engine::Current().DeltaTime();
    if (!FireDueEvents()) return;
    // A looping clip of 1.6 s that has got to 3.5 s wraps twice and is left at 0.3 s, with the
    // events of each round fired in turn.
    while (clip_->loops_ && time_ >= clip_->seconds_) {
        time_ -= clip_->seconds_;
        nextEvent_ = 0;
        if (!FireDueEvents()) return;
    }

    // Only by now has whoever builds the object had the time to add every part.
    if (const AnimationClip::Part* missing = ShowPose()) {
        ReportFault(fmt::format("{} has no {} to animate", GetObject().Path(), missing->path));
    }
    if (clip_->loops_ || time_ + kTimeTolerance < clip_->seconds_) return;
    if (clip_->holds_) return SetUpdating(false);
    Rest();
}

void Animator::Enter(const AnimationClip* clip) {
    // Parts that the next clip does not touch would otherwise stay in their last pose.
    for (const Handle<Posed>& part : parts_) {
        if (part) part->pose = {};
    }
    clip_ = clip;
    time_ = 0;
    nextEvent_ = 0;
    ++entries_;
    parts_.assign(clip ? clip->parts_.size() : 0, nullptr);
    SetUpdating(clip != nullptr);
    if (clip) ShowPose();
}

void Animator::Rest() {
    const AnimationClip* usual = clips_.FindDefault();
    if (!demanded_.empty()) return Enter(demanded_.back());
    // A default that does not loop is not started again here, or it would repeat for ever.
    Enter(usual && usual->loops_ ? usual : nullptr);
}

bool Animator::FireDueEvents() {
    // Comparing clips would not do, since a listener may start the same one afresh.
    const unsigned entry = entries_;
    const Keyframes<std::string>& events = clip_->events_;
    while (entry == entries_ && nextEvent_ < events.size() && events[nextEvent_].time <= time_ + kTimeTolerance) {
        fired.Raise(events[nextEvent_++].value);
    }
    return entry == entries_;
}

const AnimationClip::Part* Animator::ShowPose() {
    const AnimationClip::Part* missing = nullptr;
    for (size_t i = 0; i < parts_.size(); ++i) {
        const AnimationClip::Part& part = clip_->parts_[i];
        if (!parts_[i]) parts_[i] = FindPart(part.path);
        if (Posed* posed = parts_[i].Get()) {
            posed->pose = {};
            for (const AnimationClip::Track& track : part.tracks) track(posed->pose, time_);
        } else {
            missing = &part;
        }
    }
    return missing;
}

Posed* Animator::FindPart(std::string_view path) {
    Object* part = path.empty() ? &GetObject() : GetObject().FindChild(path);
    return part ? &PoseFor(*this, *part) : nullptr;
}

}  // namespace kelmora
