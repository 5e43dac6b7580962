/*
 * Puts the failing accessor's signature into the message and throws.
 */
#include "engine/core/NullError.h"

#include <string>

void NullError::Throw(const char* where) {
    throw NullError(std::string("missing object in ") + where);
}
