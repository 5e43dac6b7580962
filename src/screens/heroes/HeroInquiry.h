#pragma once

#include <cstdint>

#include "engine/core/Action.h"
#include "shell/message/MessageBox.h"

/// Paying to reveal a hero's hidden potential, which both its card and its page offer.
namespace HeroInquiry {

/// Shows the question with its price.
MessageBox& Ask(OnResultMessageBox onAnswer);

/// The hero's record and power are up to date when `onRevealed` runs.
void InquiryInfo(int64_t heroSid, Action onRevealed);

}  // namespace HeroInquiry
