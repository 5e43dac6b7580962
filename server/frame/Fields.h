#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/Text.h"

// Numbers in and out of the text members of requests and records.
namespace server {

// What a client sent: anything but plain digits within the range refuses the request.

int64_t RequireLong(std::string_view field, int64_t min = 0, int64_t max = std::numeric_limits<int64_t>::max());
int RequireInt(std::string_view field, int min = 0, int max = std::numeric_limits<int>::max());
/// Distinct serials joined with commas; an empty field is an empty list.
std::vector<int64_t> RequireSerials(std::string_view field, int maxCount);

// What the server wrote itself, or a table holds: 0 when it is unset or no number.

int64_t AsLong(std::string_view member);
int AsInt(std::string_view member);
void Increase(Text& member, int64_t amount = 1);

}  // namespace server
