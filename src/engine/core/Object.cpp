#include "engine/core/Object.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Scheduler.h"

namespace kelmora {

// Gives everything that is about to be copied the cell of its future copy, so that a handle copied meanwhile can
// point there whether or not that copy exists yet.
class CopyScope {
public:
    CopyScope() = default;
    CopyScope(const CopyScope&) = delete;
    ~CopyScope() {
        for (detail::TrackingCell* cell : originals_) cell->twin = nullptr;
    }

    void Include(const Tracked& original) {
        detail::TrackingCell* cell = originals_.emplace_back(original.cell_.Cell());
        cell->twin = twins_.emplace_back(new detail::TrackingCell).Cell();
    }

private:
    std::vector<detail::TrackingCell*> originals_;
    std::vector<detail::CellRef> twins_;
};

namespace {

Routine DestroyLater(Handle<Object> object, double seconds) {
    co_await Seconds(seconds);
    if (object) object->Destroy();
}

}  // namespace

Object::Object(std::string objectName, Object* parent) : name(std::move(objectName)), parent_(parent) {}

Object::Object(const Object& original, Object* parent)
    : Tracked(original),
      name(original.name),
      transform(original.transform),
      parent_(parent),
      activeSelf_(original.activeSelf_) {
    for (const auto& component : original.components_) {
        if (!component->copy_) throw std::logic_error("a component of " + original.Path() + " cannot be copied");
        components_.push_back(component->copy_(*component));
        components_.back()->object_ = this;
    }
    for (const Object& child : original.Children()) children_.emplace_back(new Object(child, this));
}

Object::~Object() = default;

Object& Object::AddChild(std::string childName) {
    Object& child = Adopt(std::unique_ptr<Object>(new Object(std::move(childName), this)));
    child.activeInHierarchy_ = activeInHierarchy_;
    return child;
}

Object& Object::AddChild(std::string childName, const Builder& build) {
    Object& child = Adopt(std::unique_ptr<Object>(new Object(std::move(childName), this)));
    child.underConstruction_ = true;
    try {
        build(child);
    } catch (...) {
        child.Destroy();
        throw;
    }
    child.underConstruction_ = false;
    child.Touch();
    child.RefreshActivity();
    return child;
}

Object& Object::AddCopyOf(const Object& original) {
    std::unique_ptr<Object> copy;
    {
        CopyScope scope;
        original.VisitTree([&scope](const Object& object) {
            scope.Include(object);
            for (const auto& component : object.components_) scope.Include(*component);
        });
        copy.reset(new Object(original, this));
    }
    Object& child = Adopt(std::move(copy));
    child.RefreshActivity();
    return child;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    Object& adopted = *children_.emplace_back(std::move(child));
    adopted.parent_ = this;
    if (IsDestroyed()) adopted.ExpireTree();
    Touch();
    return adopted;
}

void Object::Attach(std::unique_ptr<Component> component, Component::Copier copier) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.object_ = this;
    attached.copy_ = copier;
    if (IsDestroyed()) attached.Expire();
    Touch();
    if (activeInHierarchy_) FollowObjects({&attached});
}

void Object::SetParent(Object& parent) {
    if (dying_) return;
    if (parent.IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
    // It goes the way of its new parent, and is told so.
    if (parent.IsDestroyed()) return Destroy();

    const auto slot = std::ranges::find(parent_->children_, this, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> self = std::move(*slot);
    parent_->children_.erase(slot);
    parent_->Touch();
    parent.Adopt(std::move(self));
    RefreshActivity();
}

void Object::Destroy() {
    if (std::exchange(dying_, true)) return;
    RefreshActivity();
    for (Component* component : ComponentsInTree()) component->Finish();
    ExpireTree();
    parent_->Touch();
    Engine::Current().bereaved_.emplace_back(parent_);
}

void Object::DestroyAfter(double seconds) {
    Scheduler::Start(DestroyLater(this, seconds), nullptr);
}

void Object::ExpireTree() {
    dying_ = true;
    Expire();
    for (const auto& component : components_) {
        component->Expire();
        component->StopAllRoutines();
    }
    for (Object& child : Children()) child.ExpireTree();
}

void Object::FreeDestroyedChildren() {
    std::erase_if(children_, [](const auto& child) { return child->IsDestroyed(); });
}

int Object::ChildCount() const {
    return static_cast<int>(std::ranges::count_if(children_, [](const auto& child) { return !child->IsDestroyed(); }));
}

Object& Object::ChildAt(int index) const {
    int position = 0;
    for (Object& child : Children()) {
        if (position++ == index) return child;
    }
    ThrowMissing(fmt::format("child {}", index));
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::string Object::Path() const {
    return parent_ && parent_->parent_ ? parent_->Path() + "/" + name : name;
}

Object* Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Object& child : Children()) {
        if (child.name != first) continue;
        if (Object* found = slash == path.npos ? &child : child.Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Object* Object::FindChild(std::string_view path) const {
    if (Object* found = Find(path)) return found;
    for (const Object& child : Children()) {
        if (Object* found = child.FindChild(path)) return found;
    }
    return nullptr;
}

Object& Object::Child(std::string_view path) const {
    Object* found = FindChild(path);
    if (!found) ThrowMissing(path);
    return *found;
}

Object* Object::FindActive(std::string_view wanted) const {
    for (Object& child : Children()) {
        if (!child.activeInHierarchy_) continue;
        if (Object* found = child.name == wanted ? &child : child.FindActive(wanted)) return found;
    }
    return nullptr;
}

void Object::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) == active) return;
    Touch();
    RefreshActivity();
}

void Object::RefreshActivity() {
    std::vector<Component*> affected;
    SettleActivity(affected);
    FollowObjects(affected);
}

void Object::SettleActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && !underConstruction_ && !dying_ && parent_->activeInHierarchy_;
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (const auto& component : components_) affected.push_back(component.get());
    for (Object& child : Children()) child.SettleActivity(affected);
}

void Object::FollowObjects(const std::vector<Component*>& components) {
    std::vector<Component*> woken;
    for (Component* component : components) {
        if (component->FollowObject()) woken.push_back(component);
    }
    if (woken.empty() || !Engine::Current().HasFocus()) return;
    for (Component* component : woken) {
        if (!component->IsDestroyed())
            Guarded("OnApplicationFocus", [component] { component->OnApplicationFocus(true); });
    }
}

std::vector<Component*> Object::ComponentsInTree() const {
    std::vector<Component*> all;
    VisitTree([&all](const Object& object) {
        for (const auto& component : object.components_) all.push_back(component.get());
    });
    return all;
}

void Object::VisitTree(const std::function<void(const Object&)>& visit) const {
    visit(*this);
    for (const Object& child : Children()) child.VisitTree(visit);
}

Affine Object::ToCanvas() const {
    return parent_ ? parent_->ToCanvas() * transform.ToParent(ParentSize()) : Affine{};
}

Rect Object::CanvasRect() const {
    Engine::Current().placeWanted.Raise();
    const Vec2 size = Size();
    return ToCanvas().Bounds({0, 0, size.x, size.y});
}

Vec2 Object::CanvasPosition() const {
    Engine::Current().placeWanted.Raise();
    return ToCanvas().Apply(Size() * transform.pivot);
}

void Object::SetCanvasPosition(Vec2 point) {
    Engine::Current().placeWanted.Raise();
    transform.position += parent_->ToCanvas().Inverse().Apply(point) - transform.PivotIn(ParentSize());
}

void Object::Touch() {
    for (Object* object = this; object; object = object->parent_) ++object->revision_;
}

void Object::ThrowMissing(std::string_view what) const {
    throw std::runtime_error(fmt::format("{} has no {}", Path(), what));
}

}  // namespace kelmora
