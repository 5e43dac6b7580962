/*
 * Wraps a shared_ptr so that going through an empty handle throws. Copies refer to the same
 * record, and `Get` or the bool test checks a handle without throwing.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/core/NullError.h"

/// A record that store and screens share and edit in place; going through an empty one throws `NullError`.
template <typename T>
class Shared {
public:
    using element_type = T;

    Shared() = default;
    Shared(std::nullptr_t) {}
    explicit Shared(std::shared_ptr<T> record) : m_hRecord(std::move(record)) {}
    // Lets a handle to a derived record serve as one to its base, sharing ownership. The same type
    // is left to the ordinary copy constructor.
    template <typename U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Shared(const Shared<U>& other) : m_hRecord(other.Owner()) {}

    T* operator->() const {
        if (!m_hRecord) NullError::Throw(__PRETTY_FUNCTION__);
        return m_hRecord.get();
    }
    T& operator*() const { return *operator->(); }
    T* Get() const { return m_hRecord.get(); }
    const std::shared_ptr<T>& Owner() const { return m_hRecord; }

    explicit operator bool() const { return m_hRecord != nullptr; }
    // Compares which record is held, not its contents.
    bool operator==(const Shared& other) const = default;

private:
    std::shared_ptr<T> m_hRecord;
};

template <typename T, typename... Args>
Shared<T> MakeShared(Args&&... args) {
    return Shared<T>(std::make_shared<T>(std::forward<Args>(args)...));
}
