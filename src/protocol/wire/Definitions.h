#pragma once

// The members of RequestRecord and Reply. ServerSenders.cpp instantiates them for every request type, so that the
// files which send or answer a request need not compile the JSON tables of all the records in its reply.

#include "protocol/JsonUtil.h"
#include "protocol/wire/Credentials.h"
#include "protocol/wire/ReplyDigest.h"
#include "protocol/wire/RequestFields.h"
#include "protocol/wire/RequestRecord.h"

/// A view for reading, unless `record` itself may be changed.
template <class Self, class Payload>
RequestFields FieldsOf(const RequestRecord<Self, Payload>& record) {
    return RequestFields(Self::kType, Json::TextMembers(const_cast<Self&>(static_cast<const Self&>(record))));
}

template <class Self, class Payload>
Self RequestRecord<Self, Payload>::FromForm(const FieldReader& readField) {
    Self record = Blank();
    for (const auto& [name, value] : FieldsOf(record).Posted()) *value = readField(name);
    return record;
}

template <class Self, class Payload>
void RequestRecord<Self, Payload>::MakeHash() {
    m_strHash = FieldsOf(*this).Digest();
}

template <class Self, class Payload>
bool RequestRecord<Self, Payload>::HasValidHash() const {
    const RequestFields fields = FieldsOf(*this);
    return !fields.CanBeVerified() || m_strHash == fields.Digest();
}

template <class Self, class Payload>
PostData RequestRecord<Self, Payload>::ToForm() const {
    return FieldsOf(*this).Form();
}

template <class Self, class Payload>
std::string RequestRecord<Self, Payload>::ToLogText() const {
    return Credentials::MaskJson(JsonUtil::GetJsonText(static_cast<const Self&>(*this)));
}

template <class Payload>
Reply<Payload> Reply<Payload>::Success(typename Data::Holder payload) {
    return {"SUCCESS", MakeShared<Data>(Data{{}, std::move(payload)})};
}

template <class Payload>
Reply<Payload> Reply<Payload>::Failure(Text code, Text description, typename Data::Holder payload) {
    return {"FAIL", MakeShared<Data>(Data{{std::move(code), std::move(description)}, std::move(payload)})};
}

template <class Payload>
Shared<Reply<Payload>> Reply<Payload>::Parse(std::string_view json) {
    const Shared<Reply> reply = JsonUtil::GetJsonData<Reply>(json);
    if (reply && !reply->DATA) reply->DATA = MakeShared<Data>();
    // A payload that names what it cannot do without fits its record only when that is there.
    if constexpr (requires(const Payload& payload) { payload.MissingKey(); }) {
        if (reply && reply->IsSuccess() && reply->DATA->RESULT_DATA) {
            const std::string missing = reply->DATA->RESULT_DATA->MissingKey();
            if (!missing.empty()) {
                return MakeShared<Reply>(Failure("PARSING_ERROR", "missing key at /DATA/RESULT_DATA/" + missing));
            }
        }
    }
    return reply;
}

template <class Payload>
std::string Reply<Payload>::ToJson() const {
    return Json::Write(*this, Json::Unset::Omit);
}

template <class Payload>
std::string Reply<Payload>::Signed(std::string_view salt) const {
    return ReplyDigest::Sign(ToJson(), salt);
}
