#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Shared.h"

/// The first record of a list that passes the test, or an empty pointer.
template <class List, class Test>
typename List::value_type FindRecord(const List& records, Test test) {
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return record && test(*record); });
    return found == records.end() ? nullptr : *found;
}

/// The records of a map that pass the test, in the map's order.
template <class Map, class Test>
std::vector<typename Map::mapped_type> SelectRecords(const Map& records, Test test) {
    std::vector<typename Map::mapped_type> selected;
    for (const auto& [key, record] : records) {
        if (test(*record)) selected.push_back(record);
    }
    return selected;
}

/// A stable sort with the largest key first. Each key is worked out once, since keys are parsed from text.
template <class Record, class KeyOf>
std::vector<Shared<Record>>& SortDescending(std::vector<Shared<Record>>& records, KeyOf keyOf) {
    using Entry = std::pair<std::invoke_result_t<KeyOf, Record&>, Shared<Record>>;
    std::vector<Entry> entries;
    entries.reserve(records.size());
    for (const auto& record : records) entries.emplace_back(std::invoke(keyOf, *record), record);
    std::ranges::stable_sort(entries, std::greater(), &Entry::first);
    std::ranges::transform(entries, records.begin(), &Entry::second);
    return records;
}
