// Plays the clips of an AnimationSet on its object, one at a time, in engine time and with or without a window.
// Hiding the object stops it. While nothing plays it costs nothing.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Animation.h"

namespace kelmora {

class Animator : public Component {
public:
    explicit Animator(AnimationSet clips) : clips_(std::move(clips)) {}

    // Starts the clip from its beginning; on a hidden object, once that is shown. An unknown name is a fault.
    void Play(std::string_view state);
    // Takes every pose off and plays nothing more.
    void Stop();
    // The clip that is playing or held; empty when there is none.
    std::string_view State() const;
    bool HasState(std::string_view state) const { return clips_.Find(state) != nullptr; }

    // See AnimationClip::While. Of several that are true, the one set last shows.
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;

    // A clip's timed events. None is skipped, however long a frame is.
    Event<std::string_view> fired;
    // Whether showing the object starts the default clip.
    bool autoPlay = true;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

    void Enter(const AnimationClip* clip);
    void Rest();
    // False when a listener ended the clip or began another.
    bool FireDueEvents();
    // Returns a part that the object lacks, if there is one.
    const AnimationClip::Part* ShowPose();
    Posed* FindPart(std::string_view path);

    AnimationSet clips_;
    const AnimationClip* clip_ = nullptr;
    std::vector<const AnimationClip*> demanded_;  // the clips whose parameter is true
    std::vector<Handle<Posed>> parts_;            // one for each part of the clip
    float time_ = 0;
    size_t nextEvent_ = 0;
    unsigned entries_ = 0;
};

}  // namespace kelmora
