#pragma once

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "protocol/wire/PostData.h"
#include "protocol/wire/RequestType.h"

/// The fields of one request record, arranged as its type says.
class RequestFields {
public:
    /// `fields` are the record's text members in declared order, those of Protocol first.
    RequestFields(const RequestType& type, std::vector<Json::NamedText> fields);

    std::vector<Json::NamedText> Posted() const;
    PostData Form() const;
    std::string Digest() const;

    /// Whether the form holds the digest and all that goes into it.
    bool CanBeVerified() const;

private:
    std::vector<Json::NamedText> Digested() const;
    std::vector<Json::NamedText> Named(std::string_view names) const;
    std::vector<Json::NamedText> UsualOrder(std::string_view lastNames) const;

    const RequestType& m_Type;
    std::vector<Json::NamedText> m_Fields;
};
