#pragma once

#include <algorithm>
#include <cstddef>
#include <list>
#include <unordered_map>

namespace server {

/// Values by key, at most a number of them: past it, the one touched longest ago is forgotten to make room for the
/// newcomer, so that a crowd of newcomers pushes out only what has not been used since they came.
template <class Key, class Value>
class Recent {
public:
    /// At least one, as a newcomer always has a place.
    explicit Recent(size_t most) : m_nMost(std::max<size_t>(most, 1)) {}

    const Value* Find(const Key& key) const {
        const auto found = m_Values.find(key);
        return found == m_Values.end() ? nullptr : &found->second.m_Value;
    }
    /// The value of `key`, made if it was not there, and now the one touched last.
    Value& Touch(const Key& key) {
        auto [found, isNew] = m_Values.try_emplace(key);
        if (isNew) {
            found->second.m_At = m_Order.insert(m_Order.end(), &found->first);
            if (m_Values.size() > m_nMost) {
                const Key* oldest = m_Order.front();
                m_Order.pop_front();
                m_Values.erase(m_Values.find(*oldest));
            }
        } else {
            m_Order.splice(m_Order.end(), m_Order, found->second.m_At);
        }
        return found->second.m_Value;
    }
    void Clear() {
        m_Values.clear();
        m_Order.clear();
    }

private:
    struct Entry {
        Value m_Value;
        /// Where its key stands in m_Order.
        typename std::list<const Key*>::iterator m_At;
    };

    const size_t m_nMost;
    std::unordered_map<Key, Entry> m_Values;
    /// The keys, held by the map, the one touched longest ago first.
    std::list<const Key*> m_Order;
};

}  // namespace server
