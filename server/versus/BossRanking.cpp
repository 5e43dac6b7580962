#include "server/versus/BossRanking.h"

#include "data/GameDay.h"
#include "engine/core/Math.h"
#include "server/rivals/Rivals.h"

namespace server {
namespace {

/// A rival's damage on an average day is this times the cube of its level.
constexpr float kDamagePerCube = 0.05f;
/// How much of the day's damage a rival has dealt when the day begins.
constexpr float kHeadStart = 0.2f;

}  // namespace

void BossRanking::Record(int64_t serial, int64_t damage) {
    Records<Entry>& entries = m_World.State<Stored>(m_nDay).entries;
    std::erase_if(entries, [serial](const auto& entry) { return entry->serial == serial; });
    entries.push_back(MakeShared<Entry>(Entry{.serial = serial, .damage = damage}));
}

int BossRanking::RankOf(int64_t serial) const {
    const std::vector<Entry> entries = Sorted();
    const auto found = std::ranges::find(entries, serial, &Entry::serial);
    return found == entries.end() ? 0 : static_cast<int>(found - entries.begin()) + 1;
}

Records<CRankData> BossRanking::TopRows(int count) const {
    Records<CRankData> rows;
    for (const Entry& entry : Sorted()) {
        if (Count(rows) == count) break;
        rows.push_back(RankRow(m_World.PlayerOf(entry.serial), Count(rows) + 1, entry.damage));
    }
    return rows;
}

std::vector<BossRanking::Entry> BossRanking::Sorted() const {
    std::vector<Entry> entries;
    for (const auto& entry : m_World.State<Stored>(m_nDay).entries) entries.push_back(*entry);
    for (const int64_t serial : Regulars(m_World))
        entries.push_back({.serial = serial, .damage = DamageOfRival(serial)});
    std::ranges::stable_sort(entries, std::greater(), &Entry::damage);
    return entries;
}

// Worked out from the day and the serial, so that everybody who asks sees the same.
int64_t BossRanking::DamageOfRival(int64_t serial) const {
    Random form(m_nDay + serial);
    const auto level = static_cast<float>(m_World.PlayerOf(serial).Level());
    const float dayGone = static_cast<float>(m_World.Now() - m_nDay) / GameDay::kSecondsPerDay;
    const float share = Clamp01(kHeadStart + dayGone * form.Range(0.8f, 2.0f));
    return 1 + ToInt64(kDamagePerCube * level * level * level * form.Range(0.6f, 1.4f) * share);
}

}  // namespace server
