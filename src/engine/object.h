// Reference-counted objects, and the strong and weak pointers that hold them.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace vantor {

/// The base of everything that is shared by count. Made with make<T>() and held by Ref<T>.
class EngineObject {
public:
    EngineObject() = default;
    /// A copy is a new object: it shares neither the count nor the watchers of its original.
    EngineObject(const EngineObject&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it copies nothing, so it cannot spoil itself either
    EngineObject& operator=(const EngineObject&) { return *this; }
    virtual ~EngineObject() = default;

    /// How many Refs hold it now. For caches that let go of what only they still hold.
    int referenceCount() const { return count_; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    void retain() const { ++count_; }
    void release() const;
    std::weak_ptr<void> lifetime() const;

    mutable int count_ = 0;
    mutable std::shared_ptr<void> lifetime_;
};

/// Keeps an EngineObject alive. It converts to and from a plain pointer, which is how objects are passed;
/// holding, copying and dropping one needs only a forward declaration of T.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object) {}
    Ref(const Ref& other) : Ref(other.object_, other.counted_) {}
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.get()) {}
    ~Ref() {
        if (counted_)
            counted_->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    Ref(T* object, const EngineObject* counted) : object_(object), counted_(counted) {
        if (counted_)
            counted_->retain();
    }
    void swap(Ref& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    const EngineObject* counted_ = nullptr;
};

/// Watches an EngineObject, or an interface that one implements, without keeping it alive.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <class U>
    requires std::derived_from<U, EngineObject> && std::convertible_to<U*, T*> Weak(U* object)
        : object_(object) {
        if (object)
            lifetime_ = static_cast<const EngineObject*>(object)->lifetime();
    }

    /// Null once the object is gone.
    T* get() const { return lifetime_.expired() ? nullptr : object_; }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> lifetime_;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

/// Builds an object in its two steps: construction, then init(args...). Null when init fails.
template <class T, class... Args>
Ref<T> create(Args&&... args) {
    Ref<T> object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : Ref<T>();
}

template <class T>
using ObjectArray = std::vector<Ref<T>>;

} // namespace vantor
