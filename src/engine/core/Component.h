// A piece of behaviour on an Object.
//
// Its life: Awake, once, when its object is first active; OnEnable and OnDisable as the object is shown and hidden;
// Start at the next frame's beginning, so that whoever made it can fill in its members first; Update each frame, if it
// asks; OnDestroy. The constructor only takes values: the object is not known before Awake, or AddComponent's return.
//
// Copying an object copies its components with their copy constructors, and the copies wake and start afresh.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace kelmora {

class Object;

class Component : public Tracked {
public:
    virtual ~Component();

    Object& GetObject() const { return *object_; }
    // Between OnEnable and OnDisable.
    bool IsEnabled() const { return enabled_; }

    // Runs `routine` at once, up to its first wait. It goes on while the object is hidden and ends with the component.
    RoutineHandle StartRoutine(Routine routine);
    // Runs `action` after `seconds` of engine time, as a routine.
    RoutineHandle After(double seconds, std::function<void()> action);
    void StopAllRoutines();

protected:
    Component() = default;
    Component(const Component& original) : Tracked(original), copy_(original.copy_) {}

    // Asks for Update in every frame in which the component is enabled. A copy has to ask again.
    void SetUpdating(bool updating);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // A component that wakes while the application has focus is told so right after.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend class Object;

    using Copier = std::unique_ptr<Component> (*)(const Component&);

    // Brings the component in line with its object's activity. True when that woke it.
    bool FollowObject();
    void StartIfDue();
    void Finish();

    Object* object_ = nullptr;
    Copier copy_ = nullptr;
    std::vector<RoutineHandle> routines_;
    bool awake_ = false;
    bool enabled_ = false;
    bool started_ = false;
    bool updating_ = false;
    bool listedForUpdate_ = false;
};

}  // namespace kelmora
