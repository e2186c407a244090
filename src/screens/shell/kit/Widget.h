// What a view holds of a screen object: a handle with the few verbs that filling a screen takes.
//
//     row["Name"].SetText(hero.name);
//     row["BuyBtn"].Show(!soldOut).OnClick([this, index] { Buy(index); });
//
// Asking for a child or a component that is not there throws, so a layout and its view cannot drift apart unnoticed.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Color.h"

namespace kelmora {

class Widget {
public:
    Widget() = default;
    Widget(Object& object) : object_(object) {}

    // False when it names nothing, or an object that is gone.
    explicit operator bool() const { return static_cast<bool>(object_); }
    bool operator==(const Widget&) const = default;
    Object& operator*() const { return *object_; }
    Object* operator->() const { return &*object_; }

    // The descendant of that name or path, at any depth.
    Widget operator[](std::string_view path) const { return object_->Child(path); }

    // The first T on the object or below it.
    template <class T>
    T& As() const {
        return object_->Require<T>();
    }

    Widget Show(bool shown = true) const;
    Widget Hide() const { return Show(false); }
    bool IsShown() const { return object_->IsActiveSelf(); }

    // Each of these reaches the first component of its kind on the object or below it.
    Widget SetText(std::string text) const;
    Widget SetTextColor(Color color) const;
    // An empty path leaves the image blank.
    Widget SetSprite(std::string_view path) const;
    Widget SetImageColor(Color color) const;
    Widget SetProgress(double value, double max) const;
    // Replaces the earlier binding, so a recycled row never does what it did before.
    Widget OnClick(std::function<void()> action) const;
    // A disabled button turns grey and does nothing.
    Widget SetEnabled(bool enabled) const;

    // Shows the direct child "Selected", and lights a tab.
    Widget SetSelected(bool selected) const;
    // Selects this one among its siblings.
    Widget SelectAlone() const;

private:
    Handle<Object> object_;
};

}  // namespace kelmora
