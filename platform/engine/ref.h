// Non-owning references to scene objects.
//
// The scene owns every GameObject and Component. Everything else holds a Ref<T>, which reads as empty
// from the moment its object is destroyed, so a per-slot table never reaches a deleted avatar.
// A Ref is a typed handle: a pointer plus a weak life token, not a shared owner.
//
// Wiring between components uses two kinds: a Ref for a required collaborator, given when the component is
// created and checked there with RequireRef (going through `->` after it is gone is a failed check), and an
// OptionalRef for one the scene may leave out, which has no `->`, so every use says what happens without it.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engine/check.h"

namespace kelvaro {

// Base of everything the scene owns: carries the life token that Refs watch.
class SceneObject {
public:
    SceneObject() : alive_(std::make_shared<char>(0)) {}
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    virtual ~SceneObject() = default;

    bool IsAlive() const { return alive_ != nullptr; }

protected:
    // Called once when the object is destroyed: every Ref to it reads empty from now on.
    void EndLife() { alive_.reset(); }

private:
    template <class T>
    friend class Ref;
    std::shared_ptr<char> alive_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        static_assert(std::is_base_of_v<SceneObject, T>, "Ref<T> needs a scene object");
        if (object != nullptr && object->IsAlive()) {
            object_ = object;
            alive_ = object->alive_;
        }
    }
    Ref(T& object) : Ref(&object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The object, or nullptr once it has been destroyed.
    T* Get() const { return alive_.expired() ? nullptr : object_; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* Checked() const {
        T* object = Get();
        KELVARO_CHECK(object != nullptr, "a Ref was used after its object was destroyed, or was never set");
        return object;
    }

    T* object_ = nullptr;
    std::weak_ptr<char> alive_;
};

// A required collaborator, checked once where it is given.
template <class T>
Ref<T> RequireRef(Ref<T> ref, [[maybe_unused]] const char* what) {
    KELVARO_CHECK(static_cast<bool>(ref), what);
    return ref;
}

// A collaborator the scene may leave out.
template <class T>
class OptionalRef {
public:
    OptionalRef() = default;
    OptionalRef(Ref<T> ref) : ref_(std::move(ref)) {}
    OptionalRef(T& object) : ref_(object) {}

    // The object, or nullptr when it was left out or has been destroyed.
    T* Get() const { return ref_.Get(); }
    explicit operator bool() const { return ref_.Get() != nullptr; }

private:
    Ref<T> ref_;
};

}  // namespace kelvaro
