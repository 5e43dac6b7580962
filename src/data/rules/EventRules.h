#pragma once

#include <cstdint>
#include <string_view>

struct CEventData;

/// When an event applies, and by how much.
namespace EventRules {

/// Neither the first nor the last second of an event counts.
bool IsRunning(const CEventData& event, std::string_view effect, int64_t now);

/// The event's multiplier: a value of 150 gives 1.5.
float Ratio(const CEventData& event);

/// The price under a sale's multiplier. A sale counts only when it takes off more than a tenth.
int Discounted(int price, float ratio);

}  // namespace EventRules
