#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "protocol/wire/PostData.h"
#include "protocol/wire/Protocol.h"
#include "protocol/wire/Reply.h"

/// Declares a request's own fields, in the order they are posted. All start as empty text.
#define REQUEST_FIELDS(...)             \
    using RequestRecord::RequestRecord; \
    JSON_BASE(Protocol);                \
    JSON_TEXTS("", __VA_ARGS__)

/// The base of the record `Self`, which adds its REQUEST_FIELDS and a RequestType `kType`, and is answered with a
/// `ReplyPayload`. Only the default constructor touches the client's session: the server can use all the rest.
template <class Self, class ReplyPayload>
struct RequestRecord : Protocol {
    using Payload = ReplyPayload;
    using FieldReader = std::function<Text(std::string_view name)>;
    struct WithoutSession {};

    /// A record that names nobody yet.
    static Self Blank() { return Self(WithoutSession{}); }
    /// The record that a received form stands for.
    static Self FromForm(const FieldReader& readField);

    void MakeHash();
    /// Also true for the few types whose form does not carry all that a check would need.
    bool HasValidHash() const;

    PostData ToForm() const;
    /// The record as JSON with its credentials masked.
    std::string ToLogText() const;

private:
    // Only the request itself derives from its own base.
    friend Self;
    RequestRecord() { CopySession(Self::kType.m_Identity); }
    explicit RequestRecord(WithoutSession) {}
};
