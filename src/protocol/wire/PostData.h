#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/core/Text.h"

/// The fields of a form in the order they are posted.
using PostData = OrderedMap<std::string, Text>;

/// The URL-encoded body of a post; unset fields are left out.
std::string EncodeForm(const PostData& form);
