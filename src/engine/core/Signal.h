#pragma once

#include <vector>

#include "engine/core/Action.h"

/// A list of callbacks, which may change the list or destroy its owner while they are being called.
template <typename... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    void Add(Callback callback) {
        if (callback) m_hCallbacks.push_back(std::move(callback));
    }
    /// Replaces all the others.
    void Set(Callback callback) {
        Clear();
        Add(std::move(callback));
    }
    void Clear() { m_hCallbacks.clear(); }
    bool IsEmpty() const { return m_hCallbacks.empty(); }

    void Emit(Args... args) const {
        for (const Callback& callback : std::vector(m_hCallbacks)) Shielded([&] { callback(args...); });
    }

private:
    std::vector<Callback> m_hCallbacks;
};
