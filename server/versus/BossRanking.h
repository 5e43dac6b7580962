#pragma once

#include "data/records/progress/CRankData.h"
#include "server/player/Player.h"

namespace server {

/// The damage ranking of one day's boss war. Rivals add to their damage as that day goes by.
class BossRanking {
public:
    /// `day` is its midnight.
    BossRanking(World& world, int64_t day) : m_World(world), m_nDay(day) {}

    /// Damage is counted in thousands.
    void Record(int64_t serial, int64_t damage);
    /// 0 for somebody who has not fought.
    int RankOf(int64_t serial) const;
    Records<CRankData> TopRows(int count) const;

private:
    struct Entry {
        JSON_FIELDS(int64_t, serial, damage);
    };
    /// What the people have dealt.
    struct Stored {
        static constexpr const char* kName = "boss ranking";
        JSON_FIELDS(Records<Entry>, entries);
    };

    std::vector<Entry> Sorted() const;
    int64_t DamageOfRival(int64_t serial) const;

    World& m_World;
    int64_t m_nDay;
};

}  // namespace server
