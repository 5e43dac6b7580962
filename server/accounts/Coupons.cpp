// Coupon codes, the invite codes that players share, and the pages about both.

#include <algorithm>

#include "data/rules/AccountRules.h"
#include "protocol/requests/AccountRequests.h"
#include "server/frame/Handler.h"
#include "server/player/Mail.h"
#include "server/site/Page.h"

namespace server {
namespace {

constexpr int kInviteReward = 100;  // moonstones, for each of the two
constexpr const char* kUnknownCoupon = "IDS_ERROR_COUPON_UNKNOWN";

/// One reward of a coupon; a coupon has as many rows as rewards.
struct CouponRow {
    static constexpr const char* kTable = "Coupon";
    JSON_FIELDS(Text, coupon, im_code, im_cnt);
};

struct Redeemed {
    static constexpr const char* kName = "coupons";
    std::vector<std::string> coupons;
    bool invited = false;
    JSON_MEMBERS(coupons, invited);
};

std::string Normalise(const std::string& typed) {
    std::string code;
    for (const unsigned char letter : typed) {
        if (!std::isspace(letter)) code += static_cast<char>(std::toupper(letter));
    }
    return code;
}

/// The member whose invite code this is, or 0.
int64_t InviterOf(const World& world, const std::string& code) {
    const size_t framing = AccountRules::InviteCode("").size();
    if (code.size() <= framing) return 0;
    const int64_t member = AsLong(code.substr(1, code.size() - framing));
    return code == AccountRules::InviteCode(ToText(member)) && world.Accounts().Exists(member) ? member : 0;
}

void AcceptInvitation(Player& player, int64_t inviter) {
    Require(inviter != player.Serial(), "IDS_ERROR_OWN_INVITE");
    Require(!std::exchange(player.State<Redeemed>().invited, true), "IDS_ERROR_ALREADY_INVITED");
    player.Goods().Give(eItemType::Cash, kInviteReward);
    SendMail(player.GetWorld().PlayerOf(inviter),
             {"#MAIL_INVITE_TITLE", "#MAIL_INVITE_TEXT", {{eItemType::Cash, kInviteReward}}});
}

void RedeemCoupon(Player& player, const std::string& code) {
    const std::vector<CouponRow>& rows = player.GetWorld().Rows<CouponRow>();
    const auto isOfCoupon = [&code](const CouponRow& row) { return row.coupon == code; };
    Require(std::ranges::any_of(rows, isOfCoupon), kUnknownCoupon);
    std::vector<std::string>& redeemed = player.State<Redeemed>().coupons;
    Require(std::ranges::count(redeemed, code) == 0, "IDS_ERROR_COUPON_USED");

    redeemed.push_back(code);
    for (const CouponRow& row : rows) {
        if (isOfCoupon(row)) player.Goods().Give(AsInt(row.im_code), AsLong(row.im_cnt));
    }
}

CCheckCodeInfoResultData CheckCode(Player& player, const CCheckCodeInfo& request) {
    const std::string code = Normalise(request.m_strCode);
    if (const int64_t inviter = InviterOf(player.GetWorld(), code)) {
        AcceptInvitation(player, inviter);
    } else {
        RedeemCoupon(player, code);
    }
    return {.RESULT_MESSAGE = player.GetWorld().String("MSG_COUPON_REDEEMED"),
            .ITEM_RESULT = player.Goods().Result(),
            .NEW_HERO_LIST = player.Goods().NewHeroes()};
}

WebResponse DrawCoupons(World& world, const Form&) {
    std::string list;
    Text previous;
    for (const CouponRow& row : world.Rows<CouponRow>()) {
        if (std::exchange(previous, row.coupon) != row.coupon)
            list += fmt::format("<li><code>{}</code>", EscapeHtml(row.coupon));
    }
    return HtmlPage(
        "Coupon codes",
        fmt::format("<p>Enter these in the game's options. Each works once for an account.</p><ul>{}</ul>", list));
}

WebResponse DrawInvitation(World&, const Form& query) {
    const std::string member = ToText(RequireLong(query.Get("s"), 1));
    Require(query.Get("m") == AccountRules::InviteCheck(member));
    return HtmlPage(
        "You are invited",
        fmt::format("<p>Enter <code>{}</code> as a coupon code in the game's options, and you and your friend "
                    "on this server each get {} moonstones.</p>",
                    AccountRules::InviteCode(member), kInviteReward));
}

const Handler kCheckCode(&CheckCode);
const Page kCoupons("/gateway.dev", "code", &DrawCoupons);
const Page kInvitation("/invite/", "", &DrawInvitation);

}  // namespace
}  // namespace server
