// The running game: its scene tree, its time and chance, and the services that stand in for a platform.
//
// One frame, in order: frameBegan; Start of new components; routines that are due; Update; frameEnded; a scene load, if
// one was asked for, and frameEnded again; destroyed objects are freed; frameCommitted.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace kelmora {

class Scheduler;

class Engine {
public:
    // Becomes the current engine of this thread. `clock` has to outlive it.
    explicit Engine(const Clock& clock, uint64_t seed = Random::FreshSeed());
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool IsRunning();

    // --- Frames and time ---

    // Runs one frame that stands for `seconds` of real time.
    void Tick(double seconds);
    // Scaled seconds since launch, and those of this frame.
    double Time() const;
    float DeltaTime() const { return deltaTime_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    uint64_t FrameCount() const { return frameCount_; }
    const Clock& GetClock() const { return clock_; }
    Scheduler& GetScheduler() { return *scheduler_; }

    Event<> frameBegan;      // take in what came from outside
    Event<> frameEnded;      // write what was put off
    Event<> frameCommitted;  // nothing changes any more in this frame
    Event<> placeWanted;     // an object's place on the canvas is about to be read: finish any layout

    Random gameRandom;
    Random idRandom;

    // --- Scenes and templates ---

    void RegisterScene(std::string_view name, Object::Builder build);
    void RegisterTemplate(std::string_view name, Object::Builder build);
    bool HasTemplate(std::string_view name) const { return templates_.contains(name); }
    bool HasScene(std::string_view name) const { return scenes_.contains(name); }
    // In the order of their names.
    std::vector<std::string> TemplateNames() const;
    // Builds the template as the last child of `parent`. Throws when there is none of that name.
    Object& Instantiate(std::string_view name, Object& parent);

    // The load happens at the end of the frame; the last request wins. Throws when there is no such scene.
    void LoadScene(std::string_view name);
    const std::string& SceneName() const { return sceneName_; }
    void KeepAcrossScenes(Object& object) { object.SetParent(*root_); }
    Event<const std::string&> sceneLoaded;

    // The parent of the scene and of the kept objects, as large as the canvas.
    Object& Root() { return *root_; }
    Object* FindActive(std::string_view name) const { return root_->FindActive(name); }
    // True between the frame that built something and the frame that starts it.
    bool HasPendingStarts() const { return !starting_.empty(); }

    // --- The application ---

    bool HasFocus() const { return focused_; }
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    // Tells every component, then ends the frame so that what they wrote is committed.
    void Quit();

    // --- Services. They go in the reverse order of their coming, after every object. ---

    // Install<Interface, Implementation>(...) offers a class under its interface.
    template <class T, class Implementation = T, class... Args>
    Implementation& Install(Args&&... args) {
        auto service = std::make_shared<Implementation>(std::forward<Args>(args)...);
        services_.push_back({&typeid(T), std::shared_ptr<T>(service)});
        return *service;
    }

    template <class T>
    T* FindService() const {
        return static_cast<T*>(FindService(typeid(T)));
    }

    // Throws when it was not installed.
    template <class T>
    T& Service() const {
        return *static_cast<T*>(RequireService(typeid(T)));
    }

    // --- Faults (see Fault.h) ---

    void ReportFault(std::string_view what);
    // Those since the last call.
    std::vector<std::string> TakeFaults() { return std::exchange(faults_, {}); }

private:
    friend class Component;
    friend class Object;

    struct InstalledService {
        const std::type_info* type;
        std::shared_ptr<void> instance;
    };
    using Builders = std::map<std::string, Object::Builder, std::less<>>;

    void StartNewComponents();
    void UpdateComponents();
    void EndFrame();
    void SwitchScene(std::string name);
    void TellLiveComponents(const std::function<void(Component&)>& tell);
    void* FindService(const std::type_info& type) const;
    void* RequireService(const std::type_info& type) const;

    const Clock& clock_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Object> root_;
    std::vector<InstalledService> services_;
    std::vector<std::string> faults_;

    Builders scenes_;
    Builders templates_;
    Handle<Object> scene_;
    std::string sceneName_;
    std::optional<std::string> nextScene_;

    std::vector<Handle<Component>> starting_;
    std::vector<Handle<Component>> updating_;
    std::vector<Handle<Object>> bereaved_;  // parents of the objects destroyed in this frame

    uint64_t frameCount_ = 0;
    float deltaTime_ = 0;
    float timeScale_ = 1;
    bool focused_ = true;
    bool paused_ = false;
};

// The device clock, in Unix seconds.
inline int64_t DeviceNow() {
    return Engine::Current().GetClock().Now();
}

}  // namespace kelmora
