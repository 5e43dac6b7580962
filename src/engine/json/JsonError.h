#pragma once

#include <stdexcept>

/// Thrown for text that is not JSON, and for a value of another kind than its reader expects.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
