#pragma once

#include <string>

#include "protocol/wire/PostData.h"

/// Keeps passwords, tokens, keys and store receipts out of logs and crash reports.
namespace Credentials {

/// A request or a reply with the value of every credential masked. The text may be cut short or otherwise broken.
std::string MaskJson(std::string json);

/// "name=value&" for every field, credentials masked.
std::string MaskForm(const PostData& form);

}  // namespace Credentials
