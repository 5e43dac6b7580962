#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "server/http/Connection.h"
#include "server/http/Listener.h"

namespace server {

int HttpServer::Listener::MakeRoom(int wanted) {
    const int64_t now = SteadyNow();
    const int64_t waitingGrace = std::chrono::nanoseconds(limits::kWaitingGrace).count();
    const int64_t stalledGrace = std::chrono::nanoseconds(m_Options.m_StalledAnswer).count();
    const int64_t judgedAfter = std::chrono::nanoseconds(limits::kJudgedAfter).count();
    // Whether an answer's client takes it more slowly than kProgressBytes in the time an answer may stand still.
    const auto isSlowlyTaken = [&](const Place& place, int64_t still) {
        const int64_t lasted = now - place.m_nBegun;
        return still >= judgedAfter && lasted >= judgedAfter &&
               static_cast<int64_t>(place.m_nTaken) * stalledGrace <
                   static_cast<int64_t>(limits::kProgressBytes) * lasted;
    };
    std::vector<std::shared_ptr<Connection>> cut;
    int made = 0;
    {
        const std::lock_guard lock(m_PlacesLock);
        if (now < m_nNoneSlowUntil) return 0;
        // A place's progress only ever moves its time on, and one that is yet to be read or sent starts from now.
        int64_t soonest = now + std::min({waitingGrace, stalledGrace, judgedAfter});
        std::vector<std::pair<int64_t, Place*>> slow;
        for (Place& place : m_Places) {
            const Stage stage = place.m_Stage;
            const int64_t since = place.m_nStill;
            const int64_t still = now - since;
            // An answer that is being worked out waits for the server, not for its client.
            if (stage == Stage::Waiting) {
                if (still >= waitingGrace) slow.emplace_back(still, &place);
                soonest = std::min(soonest, since + waitingGrace);
            } else if (stage == Stage::Sending) {
                if (still >= stalledGrace || isSlowlyTaken(place, still)) slow.emplace_back(still, &place);
                soonest = std::min(soonest, since + std::min(stalledGrace, judgedAfter));
            }
        }
        if (slow.empty()) {
            m_nNoneSlowUntil = soonest;
            return 0;
        }
        // Those that have gone longest without progress first.
        const auto first = slow.begin() + static_cast<ptrdiff_t>(std::min(slow.size(), static_cast<size_t>(wanted)));
        std::partial_sort(slow.begin(), first, slow.end(), std::greater<>());
        for (auto at = slow.begin(); at != first; ++at) {
            Place& place = *at->second;
            // One that has moved on since it was looked at is left be.
            Stage stage = place.m_Stage;
            if ((stage != Stage::Waiting && stage != Stage::Sending) ||
                !place.m_Stage.compare_exchange_strong(stage, Stage::Cut)) {
                continue;
            }
            --m_nOpen;
            ++made;
            // One already on its way out leaves its place free all the same.
            if (std::shared_ptr<Connection> connection = place.m_Connection.lock())
                cut.push_back(std::move(connection));
        }
    }
    for (const std::shared_ptr<Connection>& connection : cut) connection->CutOff();
    return made;
}

bool HttpServer::Listener::Keep(int64_t& keptFor, int64_t member) {
    // No member's serial is 0 or less, and 0 stands for none.
    if (member <= 0) return false;
    if (keptFor == member) return true;
    HandBack(std::exchange(keptFor, 0));
    int& kept = m_KeptFor[member];
    if (kept >= limits::kKeptForAMember || m_nKept >= std::max(1, m_nMostOpen / limits::kPlacesForEachKept)) {
        if (kept == 0) m_KeptFor.erase(member);
        return false;
    }
    ++kept;
    ++m_nKept;
    keptFor = member;
    return true;
}

void HttpServer::Listener::HandBack(int64_t keptFor) {
    if (keptFor == 0) return;
    --m_nKept;
    if (const auto kept = m_KeptFor.find(keptFor); kept != m_KeptFor.end() && --kept->second == 0)
        m_KeptFor.erase(kept);
}

}  // namespace server
