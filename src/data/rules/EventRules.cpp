/*
 * Compares an event's effect and dates with the moment given, and turns its percentage into a
 * multiplier for prices.
 */
#include "data/rules/EventRules.h"

#include "data/Util.h"
#include "data/records/mail/CEventData.h"
#include "engine/core/Math.h"

namespace EventRules {

bool IsRunning(const CEventData& event, std::string_view effect, int64_t now) {
    return event.ev_effect == effect && Util::ToLong(event.ev_startdate, -1) < now &&
           now < Util::ToLong(event.ev_enddate, -1);
}

float Ratio(const CEventData& event) {
    return static_cast<float>(Util::ToInt(event.ev_value, -1)) / 100.0f;
}

int Discounted(int price, float ratio) {
    // A ratio of exactly 0.9 or more leaves the price whole; 0.5 turns 250 into 125.
    return ratio < 0.9f ? ToInt32(ratio * static_cast<float>(price)) : price;
}

}  // namespace EventRules
