#pragma once

#include <string_view>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonValue.h"

/// A message from the other side of the bridge as its record, or empty when it is none: blank, not JSON, or of
/// another shape. The sender is beyond the game's reach, so such a message is logged and dropped.
template <class Message>
Shared<Message> ReadMessage(std::string_view json) {
    try {
        if (Shared<Message> message = Json::Read<Message>(json)) return message;
        Log::Error("A blank message came over the bridge");
    } catch (const JsonError& error) {
        Log::Error("A message over the bridge does not fit: {}", error.what());
    }
    return {};
}

/// The same for a message that no record describes; one that is not JSON reads as null.
inline JsonValue ReadMessageTree(std::string_view json) {
    try {
        return JsonValue::Parse(json);
    } catch (const JsonError& error) {
        Log::Error("A message over the bridge is not JSON: {}", error.what());
        return {};
    }
}
