#pragma once

namespace server {

// The statuses that the listener answers with of its own accord, before or instead of the responder.
inline constexpr int kBadRequest = 400;
inline constexpr int kMethodNotAllowed = 405;
inline constexpr int kHeadTooLarge = 431;
inline constexpr int kInternalError = 500;
inline constexpr int kServiceUnavailable = 503;

}  // namespace server
