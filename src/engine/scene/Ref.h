#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/core/NullError.h"

/// The base of everything that the scene owns and that a `Ref` can point at.
class SceneObject {
public:
    SceneObject() = default;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    virtual ~SceneObject() { *m_hAlive = false; }

private:
    template <typename>
    friend class Ref;

    std::shared_ptr<bool> m_hAlive = std::make_shared<bool>(true);
};

/// A weak handle: it tests false once its object is destroyed, and going through it then throws `NullError`.
template <typename T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* object) : m_hObject(object), m_hAlive(object ? object->SceneObject::m_hAlive : nullptr) {}
    template <std::derived_from<T> U>
    Ref(U& object) : Ref(&object) {}
    template <typename U>
        requires(!std::same_as<U, T> && std::derived_from<U, T>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return m_hAlive && *m_hAlive ? m_hObject : nullptr; }
    T* operator->() const {
        T* object = Get();
        if (!object) NullError::Throw(__PRETTY_FUNCTION__);
        return object;
    }
    T& operator*() const { return *operator->(); }

    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* m_hObject = nullptr;
    std::shared_ptr<bool> m_hAlive;
};
