#pragma once

#include <functional>
#include <string>

#include "data/Util.h"
#include "protocol/wire/Reply.h"

namespace server {

/// The error ids that many features share. An id is also the string id of the text that the player reads.
namespace Errors {
constexpr const char* kInvalidData = "IDS_ERROR_INVALID_DATA";
constexpr const char* kSessionExpired = "ERROR_SESSION_EXPIRE";
constexpr const char* kSignedInElsewhere = "IDS_ERROR_DUPLICATE_CONN";
constexpr const char* kMaintenance = "ERROR_CHECK_MAINENANCE";
constexpr const char* kNotEnoughCash = "IDS_NOT_ENOUGH_CASH";
constexpr const char* kNotEnoughCoin = "IDS_NOT_ENOUGH_COIN";
constexpr const char* kNotEnoughStamina = "IDS_ERROR_NOT_ENOUGH_ST";
constexpr const char* kNotEnoughStones = "IDS_ERROR_LACK_OF_STONES";
constexpr const char* kNotEnoughHeroStones = "IDS_ERROR_LACK_OF_HERO_STONES";
constexpr const char* kNotEnoughItems = "IDS_NOT_ENOUGH_ITEM";
constexpr const char* kHeroBagFull = "IDS_ERROR_HERO_INVEN_EXCEED";
constexpr const char* kItemBagFull = "IDS_ERROR_ITEM_FULL";
constexpr const char* kAlreadyReceived = "IDS_ALREADY_RECV";
constexpr const char* kNotEarned = "IDS_ERROR_NOT_EARNED";
}  // namespace Errors

/// Thrown to answer FAIL. Whatever the handler had changed is undone.
class Refusal {
public:
    /// The arguments fill the placeholders of the error's text.
    explicit Refusal(std::string errorId, FormatArgs arguments = {})
        : m_strErrorId(std::move(errorId)), m_Arguments(std::move(arguments)) {}

    /// For the few failures that carry a payload.
    template <class Payload>
    Refusal With(const Payload& payload) && {
        m_Sign = [kept = MakeShared<Payload>(payload)](const std::string& id, const std::string& text,
                                                       const std::string& salt) {
            return Reply<Payload>::Failure(id, text, kept).Signed(salt);
        };
        return std::move(*this);
    }

    const std::string& ErrorId() const { return m_strErrorId; }
    const FormatArgs& Arguments() const { return m_Arguments; }
    std::string ToReply(const std::string& text, const std::string& salt) const;

private:
    std::string m_strErrorId;
    FormatArgs m_Arguments;
    std::function<std::string(const std::string&, const std::string&, const std::string&)> m_Sign;
};

/// Refuses the request unless the condition holds.
void Require(bool condition, const char* errorId = Errors::kInvalidData);

}  // namespace server
