#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Text.h"

namespace server {

/// The fields of a URL-encoded form or query.
class Form {
public:
    explicit Form(std::string_view encoded);

    /// Unset when the field is absent.
    Text Get(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> m_Fields;
};

}  // namespace server
