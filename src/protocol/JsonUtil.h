#pragma once

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/json/Json.h"

/// Reads and writes messages from the server and the native host without ever throwing a JSON error.
namespace JsonUtil {

/// The text of a failure reply that tells of `error`.
std::string ParsingErrorReply(const JsonError& error);

/// Empty when the text holds no value. Text that does not fit `T` reads as a "PARSING_ERROR" failure reply.
template <class T>
Shared<T> GetJsonData(std::string_view strJSON) {
    try {
        return Json::Read<T>(strJSON);
    } catch (const JsonError& error) {
        return Json::Read<T>(ParsingErrorReply(error));
    }
}

/// Empty when the record cannot be written.
template <class T>
std::string GetJsonText(const T& record) {
    try {
        return Json::Write(record);
    } catch (const JsonError& error) {
        Log::Error("{}", error.what());
        return {};
    }
}

}  // namespace JsonUtil
