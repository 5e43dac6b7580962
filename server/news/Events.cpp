// The events of content/tables/EventCalendar.csv.

#include "data/GameDay.h"
#include "data/records/mail/CEventData_Label.h"
#include "server/frame/Fields.h"
#include "server/frame/Hooks.h"
#include "server/news/Banners.h"
#include "server/news/Calendar.h"
#include "server/player/Player.h"

namespace server {
namespace {

// One line of the table; first_day counts from 0 within the round, and days is a length.
struct EventRow {
    static constexpr const char* kTable = "EventCalendar";
    /// `name` picks the banner and the strings EVENT_<name>_TITLE, _TEXT and, with a value, _BADGE.
    JSON_FIELDS(Text, code, name, first_day, days, place, effect, value, item, limit);
};

// Places on a banner, which is 384 square with the origin at its centre.
constexpr int kTitleY = 150;
constexpr int kTextY = -146;
// Only PACKAGE events get a price on the banner.
constexpr int kPriceY = -82;

CEventData_Label Caption(const std::string& text, int y, int sizePercent, const char* color) {
    return {.ev_desctext = text,
            .ev_desctype = "CENTER",
            .ev_descsize = ToText(sizePercent),
            .ev_desccolor = color,
            .ev_descx = "0",
            .ev_descy = ToText(y),
            .ev_texteffect_type = "OUTLINE",
            .ev_texteffect_size = "2"};
}

void Describe(const World& world, const EventRow& row, CEventData& event) {
    const std::string id = "EVENT_" + row.name.Str();
    event.ev_image_en = event.ev_image_ko = BannerUrl(world, row.name);
    event.ev_version = "1";
    // The labels travel as JSON text inside a single field.
    event.ev_labels = Json::Write(std::vector{Caption(world.String(id + "_TITLE"), kTitleY, 170, "FFE27A"),
                                              Caption(world.String(id + "_TEXT"), kTextY, 100, "FFFFFF")});
    if (!row.value.IsEmpty()) event.ev_badge = world.String(id + "_BADGE");
}

// The item code fills three fields whatever the place; a price is laid out only for PACKAGE.
void Offer(const EventRow& row, CEventData& event) {
    event.ev_item = event.ev_url_en = event.ev_url_ko = row.item;
    event.ev_cnt = row.limit;
    if (row.place != "PACKAGE") return;
    event.ev_pricex = "0";
    event.ev_pricey = ToText(kPriceY);
    event.ev_pricesize = "30";
    event.ev_pricecolor = "FFFFFF";
}

// Tomorrow's events are listed too, though not shown, so that a client's prices turn at the same second as ours.
void ListRound(World& world, const Calendar& round, Records<CEventData>& events) {
    for (const EventRow& row : world.Rows<EventRow>()) {
        // A row that lasts the full fortnight is in force all the time, so it is listed even when
        // the server runs no calendar; the shorter ones are then left out.
        const bool standing = AsInt(row.days) == Calendar::kDays;
        if (!standing && !world.Config().m_bRunsCalendar) continue;
        // Both times count from the round's first day, and the end itself is excluded: first day 2
        // with 3 days covers days 2, 3 and 4.
        const int64_t start = round.StartOf(AsInt(row.first_day));
        const int64_t end = round.StartOf(AsInt(row.first_day) + AsInt(row.days));
        const bool begun = start <= world.Now();
        // Only a row with a value is announced a day ahead; the others appear when they begin.
        const int64_t notice = row.value.IsEmpty() ? 0 : GameDay::kSecondsPerDay;
        if (world.Now() < start - notice || world.Now() >= end) continue;

        CEventData& event = *events.emplace_back(MakeShared<CEventData>());
        event.ev_sid = ToText(round.SerialOf(AsInt(row.code)));
        event.ev_startdate = ToText(start);
        event.ev_enddate = ToText(end);
        event.ev_place = row.place;
        event.ev_effect = row.effect;
        event.ev_value = ToText(AsInt(row.value));
        event.ev_popup = begun ? "Y" : "N";
        Describe(world, row, event);
        if (!row.item.IsEmpty()) Offer(row, event);
    }
}

void ListEvents(World& world, Records<CEventData>& events) {
    const Calendar round(world.Now());
    ListRound(world, round, events);
    // The start of day 14 is the first second of the next round. Its events have not begun, so
    // only those with a value that start within a day get through, which happens on this round's
    // last day.
    ListRound(world, Calendar(round.StartOf(Calendar::kDays)), events);
}

const OnListEvents kListEvents(&ListEvents);

}  // namespace
}  // namespace server
