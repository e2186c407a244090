// References that turn null when what they name is destroyed. Whatever keeps an object or a component past the
// current call keeps a Handle to it.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>

namespace kelmora {

class Tracked;

namespace detail {

// What a Tracked and its handles share.
struct TrackingCell {
    Tracked* target = nullptr;
    TrackingCell* twin = nullptr;  // while a tree of objects is being copied: the cell of this target's copy
    int holders = 0;
};

class CellRef {
public:
    CellRef() = default;
    explicit CellRef(TrackingCell* cell) : cell_(cell) {
        if (cell_) ++cell_->holders;
    }
    // A reference that is copied along with its target follows the copy.
    CellRef(const CellRef& other) : CellRef(other.cell_ && other.cell_->twin ? other.cell_->twin : other.cell_) {}
    CellRef(CellRef&& other) noexcept : cell_(std::exchange(other.cell_, nullptr)) {}
    CellRef& operator=(CellRef other) noexcept {
        std::swap(cell_, other.cell_);
        return *this;
    }
    ~CellRef();

    TrackingCell* Cell() const { return cell_; }
    Tracked* Target() const { return cell_ ? cell_->target : nullptr; }

private:
    TrackingCell* cell_ = nullptr;
};

}  // namespace detail

// The base of whatever can be named by a Handle or own an event subscription: objects, components, services.
class Tracked {
public:
    Tracked& operator=(const Tracked&) = delete;

    bool IsDestroyed() const { return cell_.Target() == nullptr; }

protected:
    Tracked();
    Tracked(const Tracked& original);
    ~Tracked() { Expire(); }

    void Expire() { cell_.Cell()->target = nullptr; }

private:
    template <class>
    friend class Handle;
    friend class CopyScope;

    detail::CellRef cell_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : cell_(static_cast<const Tracked&>(target).cell_.Cell()) {}
    Handle(T* target) : Handle(target ? Handle(*target) : Handle()) {}

    T* Get() const { return static_cast<T*>(cell_.Target()); }
    explicit operator bool() const { return cell_.Target() != nullptr; }

    // Following a null handle throws, which ends only the routine or handler that did it.
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) throw std::logic_error("followed a handle to something that is gone");
        return *Get();
    }

    bool operator==(const Handle& other) const { return cell_.Target() == other.cell_.Target(); }

private:
    detail::CellRef cell_;
};

}  // namespace kelmora
