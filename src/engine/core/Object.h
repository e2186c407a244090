// A named node of the scene tree, with a place, ordered children and components.
//
// A destroyed object is gone at once for handles, lookups and counts, but its memory stays until the end of the frame,
// so code may destroy its own owner and a walk over children may destroy some of them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace kelmora {

class Object final : public Tracked {
public:
    // Fills an empty object. Nothing in it wakes before the builder has returned.
    using Builder = std::function<void(Object&)>;
    class ChildRange;

    ~Object();

    std::string name;
    Transform transform;

    // --- The tree ---

    // A new child is the last one, and so drawn on top.
    Object& AddChild(std::string childName);
    Object& AddChild(std::string childName, const Builder& build);
    // References inside the copy point into the copy. It takes no listeners and no routines.
    Object& AddCopyOf(const Object& original);
    // Makes this the last child of `parent`, which may be its parent already. The transform is kept as it is.
    void SetParent(Object& parent);

    void Destroy();
    void DestroyAfter(double seconds);

    Object* Parent() const { return parent_; }
    ChildRange Children() const;
    int ChildCount() const;
    // Throws when there is no such child.
    Object& ChildAt(int index) const;
    bool IsWithin(const Object& ancestor) const;
    // The names from the scene down, joined by "/".
    std::string Path() const;

    // A direct child, or a path of them such as "Title/Text". Inactive objects are found too.
    Object* Find(std::string_view path) const;
    // The same at any depth: here first, then below each child in turn.
    Object* FindChild(std::string_view path) const;
    // FindChild for what has to be there: throws when it is not.
    Object& Child(std::string_view path) const;
    // The first active descendant of that name, in hierarchy order.
    Object* FindActive(std::string_view wanted) const;

    // --- Activity ---

    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }

    // --- Components. Derived classes and interfaces match; inactive objects are searched too. ---

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), CopierOf<T>());
        return added;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    // The first on this object or below it, in hierarchy order.
    template <class T>
    T* GetComponentInChildren() const {
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children_) {
            if (T* found = child->IsDestroyed() ? nullptr : child->GetComponentInChildren<T>()) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> found;
        for (Component* component : ComponentsInTree()) {
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }

    template <class T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !parent_ ? own : parent_->GetComponentInParent<T>();
    }

    // GetComponentInChildren for what has to be there: throws when it is not.
    template <class T>
    T& Require() const {
        T* found = GetComponentInChildren<T>();
        if (!found) ThrowMissing(typeid(T).name());
        return *found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // --- Geometry ---

    Vec2 Size() const { return transform.SizeIn(ParentSize()); }
    // From the object's own space, whose origin is its top left corner, to the canvas.
    Affine ToCanvas() const;
    Rect CanvasRect() const;
    // Where the pivot lies on the canvas.
    Vec2 CanvasPosition() const;
    void SetCanvasPosition(Vec2 point);

    // Grows whenever something at or below this object is added, destroyed, moved in the tree, shown, hidden or
    // touched. Whatever was worked out from a subtree holds as long as its revision stands.
    uint64_t Revision() const { return revision_; }
    void Touch();

private:
    friend class Engine;

    Object(std::string objectName, Object* parent);
    Object(const Object& original, Object* parent);

    template <class T>
    static Component::Copier CopierOf() {
        if constexpr (std::is_copy_constructible_v<T>) {
            return [](const Component& original) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        } else {
            return nullptr;
        }
    }

    Object& Adopt(std::unique_ptr<Object> child);
    void Attach(std::unique_ptr<Component> component, Component::Copier copier);
    // Settles who is active from here down, then wakes, enables and disables to match.
    void RefreshActivity();
    void SettleActivity(std::vector<Component*>& affected);
    static void FollowObjects(const std::vector<Component*>& components);
    void ExpireTree();
    void FreeDestroyedChildren();

    std::vector<Component*> ComponentsInTree() const;
    void VisitTree(const std::function<void(const Object&)>& visit) const;
    Vec2 ParentSize() const { return parent_ ? parent_->Size() : Vec2{}; }
    [[noreturn]] void ThrowMissing(std::string_view what) const;

    Object* parent_;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    uint64_t revision_ = 1;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool underConstruction_ = false;
    bool dying_ = false;
};

// The children that an object had when the walk began, less those destroyed before their turn.
class Object::ChildRange {
public:
    class Iterator {
    public:
        Iterator(const Object& parent, size_t end) : children_(&parent.children_), end_(end) { SkipDestroyed(); }

        Object& operator*() const { return *(*children_)[index_]; }
        Iterator& operator++() {
            ++index_;
            SkipDestroyed();
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return index_ >= std::min(end_, children_->size()); }

    private:
        void SkipDestroyed() {
            while (*this != std::default_sentinel && (**this).IsDestroyed()) ++index_;
        }

        const std::vector<std::unique_ptr<Object>>* children_;
        size_t index_ = 0;
        size_t end_;
    };

    explicit ChildRange(const Object& parent) : parent_(parent) {}

    Iterator begin() const { return {parent_, parent_.children_.size()}; }
    std::default_sentinel_t end() const { return {}; }

private:
    const Object& parent_;
};

inline Object::ChildRange Object::Children() const {
    return ChildRange(*this);
}

}  // namespace kelmora
