#pragma once

#include <stdexcept>

/// Thrown on going through an empty handle or record pointer; the frame loop logs it and carries on.
class NullError : public std::logic_error {
public:
    using std::logic_error::logic_error;

    /// `where` is the failing accessor's signature, which names the missing type.
    [[noreturn]] static void Throw(const char* where);
};
