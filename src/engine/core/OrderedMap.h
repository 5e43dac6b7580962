#pragma once

#include <tsl/ordered_map.h>

/// A hash map that is walked in insertion order.
template <typename Key, typename Value>
using OrderedMap = tsl::ordered_map<Key, Value>;

/// The value stored under a key in any map, or an empty value when there is none.
template <typename Map>
typename Map::mapped_type Lookup(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}
