/*
 * Builds the two notices of the present fortnight and remembers which ones a player has deleted.
 * Only the deleted serials are stored: the notices are made anew on each call, and a new round
 * gives them new serials, so they come back after a deletion.
 */
#include "server/news/Notices.h"

#include <algorithm>

#include "server/frame/Refusal.h"
#include "server/news/Banners.h"
#include "server/news/Calendar.h"

namespace server {
namespace {

struct DeletedNotices {
    static constexpr const char* kName = "deleted-notices";
    JSON_FIELDS(std::vector<int64_t>, serials);
};

Shared<CNoticeData> Post(const World& world, int entry, const std::string& id) {
    const Calendar round(world.Now());
    const auto notice = MakeShared<CNoticeData>();
    notice->nt_sid = ToText(round.SerialOf(entry));
    notice->nt_title = world.String(id + "_TITLE");
    notice->nt_text = world.String(id + "_TEXT");
    notice->nt_start_date = ToText(round.StartOf(0));
    notice->nt_end_date = ToText(round.StartOf(Calendar::kDays));
    return notice;
}

}  // namespace

Records<CNoticeData> NoticesFor(Player& player) {
    const World& world = player.GetWorld();
    if (!world.Config().m_bRunsCalendar) return {};

    // The entry number goes into the serial, so each notice needs its own.
    const auto programme = Post(world, 1, "NOTICE_PROGRAMME");
    programme->nt_image = BannerUrl(world, "NEWS");
    programme->nt_height = "130";
    const auto community = Post(world, 2, "NOTICE_COMMUNITY");
    community->nt_url = world.SiteUrl() + "gateway.dev?page=community";

    Records<CNoticeData> notices = {programme, community};
    for (const int64_t serial : player.State<DeletedNotices>().serials) {
        // A serial from an earlier round finds no notice and removes nothing.
        std::erase(notices, FindBy(notices, &CNoticeData::nt_sid, serial));
    }
    return notices;
}

void DeleteNotice(Player& player, int64_t serial) {
    // Looks only among the notices still shown, so the same serial is not stored twice.
    Require(static_cast<bool>(FindBy(NoticesFor(player), &CNoticeData::nt_sid, serial)), Errors::kAlreadyReceived);
    std::vector<int64_t>& deleted = player.State<DeletedNotices>().serials;
    // Forgets the marks of past rounds: in round 3 the bound is 300, so 202 goes and 301 stays.
    std::erase_if(deleted, [&](int64_t old) { return old < Calendar(player.Now()).SerialOf(0); });
    deleted.push_back(serial);
}

}  // namespace server
