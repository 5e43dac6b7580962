#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/JsonMembers.h"

/// Why a request was refused.
struct ReplyError {
    /// The code is a string id or a fixed word; the description is finished text for the player.
    JSON_TEXTS("", ERROR_CODE, ERROR_DESC);
};

/// The `DATA` of a reply. A few refusals carry a payload too.
template <class Payload>
struct ReplyData : ReplyError {
    using Holder = std::conditional_t<std::is_same_v<Payload, Text>, Text, Shared<Payload>>;

    JSON_BASE(ReplyError);
    JSON_FIELDS(Holder, RESULT_DATA);
};

/// The envelope around every reply.
template <class Payload>
struct Reply {
    using Data = ReplyData<Payload>;

    /// "SUCCESS", "FAIL" or "EMERGENCY".
    Text RESULT;
    Shared<Data> DATA;
    JSON_MEMBERS(RESULT, DATA);

    static Reply Success(typename Data::Holder payload);
    static Reply Failure(Text code, Text description, typename Data::Holder payload = {});

    /// Empty when the text holds no value, a "PARSING_ERROR" failure when it does not fit, and never without `DATA`.
    static Shared<Reply> Parse(std::string_view json);

    bool IsSuccess() const { return RESULT == "SUCCESS"; }

    /// The JSON text without its unset members.
    std::string ToJson() const;
    /// The same with the `HASH` that the client checks.
    std::string Signed(std::string_view salt) const;
};
