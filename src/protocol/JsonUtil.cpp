/*
 * Turns a JSON error into the failure text that GetJsonData reads in its stead.
 */
#include "protocol/JsonUtil.h"

#include <algorithm>

#include "protocol/wire/Reply.h"

std::string JsonUtil::ParsingErrorReply(const JsonError& error) {
    std::string description = error.what();
    std::ranges::replace(description, '\\', '/');
    return Reply<Text>::Failure("PARSING_ERROR", description).ToJson();
}
