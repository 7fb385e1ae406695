// Reference counting for engine objects, on the main thread only. `create` gives a plain pointer to an
// object that lives to the end of the frame; a parent node or a `Ptr` keeps it for longer.
#pragma once

#include <concepts>
#include <utility>

namespace kivra {

/// The base of every counted object. It is deleted with its last reference.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() const { ++references_; }
    void release() const {
        if (--references_ == 0) delete this;
    }
    int getReferenceCount() const { return references_; }

    /// Keeps the object to the end of the frame.
    void keepForFrame() const;

private:
    mutable int references_ = 0;
};

/// Ends the frame for the objects that were kept for it. The director calls it.
void releaseFrameObjects();

/// An owning pointer to a `Ref`. It converts from and to a plain pointer.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    template <std::derived_from<T> Derived>
    Ptr(const Ptr<Derived>& other) : Ptr(other.get()) {}
    Ptr(const Ptr& other) : Ptr(other.object_) {}
    Ptr(Ptr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~Ptr() { reset(); }

    Ptr& operator=(Ptr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    void reset() {
        if (T* object = std::exchange(object_, nullptr)) object->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

/// Constructs a T that lives to the end of the frame, and runs its public `bool init()` if it has one.
/// Null when that fails.
template <std::derived_from<Ref> T, class... Args>
T* create(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->keepForFrame();
    if constexpr (requires { object->init(); }) {
        if (!object->init()) return nullptr;
    }
    return object;
}

}  // namespace kivra
