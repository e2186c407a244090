/*
 * Runs the game one frame at a time, with at most one engine on a thread. Tick scales the time,
 * starts new components, resumes routines and calls Update, then leaves scene changes and the
 * freeing of destroyed objects to EndFrame. The lists that pass between these steps hold handles,
 * so a component or parent that is gone by its turn is skipped. Updates, scene builders and
 * application events run inside Guarded, so an exception ends just that call and comes back as a
 * fault through ReportFault.
 */
#include "engine/core/Engine.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace kelmora {
namespace {

thread_local Engine* currentEngine = nullptr;

// Nobody collects the faults of a game that a player runs, and one that repeats every frame must not fill the memory.
constexpr size_t kMostFaultsKept = 100;

}  // namespace

Engine::Engine(const Clock& clock, uint64_t seed)
    : gameRandom(seed),
      idRandom(~seed),
      clock_(clock),
      scheduler_(std::make_unique<Scheduler>()),
      root_(new Object("Root", nullptr)) {
    // A constructor that throws runs no destructor, so a refused second engine leaves
    // currentEngine pointing at the first.
    if (currentEngine) throw std::logic_error("an engine is already running on this thread");
    currentEngine = this;
    root_->transform.Place({0, 0, kCanvasSize.x, kCanvasSize.y});
    root_->activeInHierarchy_ = true;
}

// The order matters: nextScene_ is dropped so that EndFrame builds no scene, EndFrame frees the
// objects while the services still exist, and currentEngine is cleared last so that code run by
// the teardown can still call Engine::Current.
Engine::~Engine() {
    for (Object& object : root_->Children()) object.Destroy();
    nextScene_.reset();
    EndFrame();
    scheduler_ = std::make_unique<Scheduler>();
    while (!services_.empty()) {
        // The entry leaves the list before its service is released at the end of the pass, so a
        // destructor that looks up services finds the earlier ones and not itself.
        const InstalledService last = std::move(services_.back());
        services_.pop_back();
    }
    currentEngine = nullptr;
}

Engine& Engine::Current() {
    if (!currentEngine) throw std::logic_error("no engine is running on this thread");
    return *currentEngine;
}

bool Engine::IsRunning() {
    return currentEngine != nullptr;
}

// Tick(0.02) at a time scale of 0.5 gives a DeltaTime of 0.01. At scale 0 frames are still counted
// and updated, with no time passing.
void Engine::Tick(double seconds) {
    ++frameCount_;
    deltaTime_ = static_cast<float>(seconds * timeScale_);
    scheduler_->BeginFrame(seconds * timeScale_);

    frameBegan.Raise();
    StartNewComponents();
    scheduler_->ResumeDue();
    UpdateComponents();
    EndFrame();
}

double Engine::Time() const {
    return scheduler_->Time();
}

// What a Start builds starts in the same pass: its maker has returned by then, and it is never drawn unfilled.
void Engine::StartNewComponents() {
    while (!starting_.empty()) {
        // The exchange empties starting_ first, so components added by a Start go to a fresh list
        // instead of the one being walked. The outer loop ends once a round adds none.
        for (const Handle<Component>& component : std::exchange(starting_, {})) {
            if (component) component->StartIfDue();
        }
    }
}

void Engine::UpdateComponents() {
    // By index, since an Update may ask for more updates; those begin in the next frame.
    for (size_t i = 0, count = updating_.size(); i < count; ++i) {
        // Looked up afresh for each index, because an earlier Update may have destroyed this
        // component or made the list reallocate.
        Component* component = updating_[i].Get();
        if (component && component->updating_ && component->enabled_ && component->started_) {
            Guarded("Update", [component] { component->Update(); });
        }
    }
    // Only updating_ decides who stays: a disabled component keeps its place. listedForUpdate_
    // turns false for one that leaves, in step with the list.
    std::erase_if(updating_, [](const Handle<Component>& component) {
        if (component) component->listedForUpdate_ = component->updating_;
        return !component || !component->updating_;
    });
}

void Engine::EndFrame() {
    frameEnded.Raise();
    if (nextScene_) {
        // nextScene_ is emptied before the switch, so a LoadScene from the builder or a
        // sceneLoaded listener survives and is served by the next EndFrame.
        SwitchScene(*std::exchange(nextScene_, std::nullopt));
        frameEnded.Raise();
    }
    for (const Handle<Object>& parent : std::exchange(bereaved_, {})) {
        if (parent) parent->FreeDestroyedChildren();
    }
    frameCommitted.Raise();
}

void Engine::RegisterScene(std::string_view name, Object::Builder build) {
    scenes_[std::string(name)] = std::move(build);
}

void Engine::RegisterTemplate(std::string_view name, Object::Builder build) {
    templates_[std::string(name)] = std::move(build);
}

std::vector<std::string> Engine::TemplateNames() const {
    std::vector<std::string> names;
    for (const auto& [name, build] : templates_) names.push_back(name);
    return names;
}

Object& Engine::Instantiate(std::string_view name, Object& parent) {
    const auto found = templates_.find(name);
    if (found == templates_.end()) throw std::runtime_error(fmt::format("there is no template {}", name));
    return parent.AddChild(found->first, found->second);
}

void Engine::LoadScene(std::string_view name) {
    // Checked here so that the caller gets the exception, and the lookup at the end of the frame
    // finds its builder.
    if (!scenes_.contains(name)) throw std::runtime_error(fmt::format("there is no scene {}", name));
    nextScene_ = name;
}

// A scene named Menu gets an object named MenuScene under the root. Kept objects are its siblings,
// so destroying the old scene spares them. sceneLoaded is raised even when the builder threw.
void Engine::SwitchScene(std::string name) {
    if (scene_) scene_->Destroy();
    sceneName_ = std::move(name);
    Guarded("a scene's builder", [this] {
        scene_ = root_->AddChild(sceneName_ + "Scene", [this](Object& scene) {
            scene.transform.Stretch();
            scenes_.at(sceneName_)(scene);
        });
    });
    sceneLoaded.Raise(sceneName_);
}

void Engine::SetFocus(bool focused) {
    // The new state is stored before anyone is told, so HasFocus is already right inside the
    // callback; repeating the current state tells nobody.
    if (std::exchange(focused_, focused) == focused) return;
    TellLiveComponents([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    TellLiveComponents([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::Quit() {
    TellLiveComponents([](Component& component) { component.OnApplicationQuit(); });
    // Comes after the callbacks, so a scene requested by one of them is not built either.
    nextScene_.reset();
    EndFrame();
}

void Engine::TellLiveComponents(const std::function<void(Component&)>& tell) {
    std::vector<Component*> live = root_->ComponentsInTree();
    std::erase_if(live, [](const Component* component) { return !component->awake_; });
    for (Component* component : live) {
        // Asked again just before each call, since an earlier callback may have destroyed this
        // component.
        if (!component->IsDestroyed()) Guarded("an application event", [&] { tell(*component); });
    }
}

void* Engine::FindService(const std::type_info& type) const {
    // The newest wins, so that a test can put a fake in front.
    for (auto service = services_.rbegin(); service != services_.rend(); ++service) {
        // Matches the type given to Install as T, not the implementation class. The stored pointer
        // was converted to T* before it became void*, which makes the cast back in the templates
        // valid.
        if (service->type == &type) return service->instance.get();
    }
    return nullptr;
}

void* Engine::RequireService(const std::type_info& type) const {
    void* service = FindService(type);
    if (!service) throw std::logic_error(fmt::format("the service {} is not installed", type.name()));
    return service;
}

void Engine::ReportFault(std::string_view what) {
    // Returns before logging too: from the 101st fault on, nothing is logged or kept until
    // TakeFaults empties the list.
    if (faults_.size() == kMostFaultsKept) return;
    Log::Error("{}", what);
    faults_.emplace_back(what);
}

}  // namespace kelmora
