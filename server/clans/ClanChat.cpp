/*
 * Stores a clan's chat and works out what a client has yet to see. New lines go through Add and
 * changes to old ones through Stamp, which gives the line a fresh, higher cc_update. LinesAfter
 * compares that stamp with the client's cursor, so a request that was filled or withdrawn is sent
 * again like a new line. A change made without Stamp would not reach clients that already have the
 * line.
 */
#include "server/clans/ClanChat.h"

#include <algorithm>

#include "data/enums/eMailType.h"
#include "data/tables/rows/HeroCode.h"
#include "server/frame/Fields.h"
#include "server/player/Mail.h"
#include "server/rivals/Rivals.h"

namespace server {

struct ChatLog {
    static constexpr const char* kName = "clan-chat";
    Records<CClanChatData> lines;
    int64_t lastStamp = 0;
    JSON_MEMBERS(lines, lastStamp);
};

namespace {

constexpr size_t kLinesKept = 100;
/// Stored only: its text is a string id, and it is sent as a "MSG".
constexpr const char* kStockType = "STOCK";

// A request for 10 is open at 9 and closed at 10. Withdrawing closes it too, by lowering the need
// to what was given.
bool IsOpenRequest(const CClanChatData& line) {
    return line.cc_type == "REQ" && AsInt(line.cc_fill) < AsInt(line.cc_need);
}

}  // namespace

ClanChat::ClanChat(World& world, Clan& clan)
    : m_World(world), m_Clan(clan), m_Log(world.State<ChatLog>(clan.serial)), m_nTime(world.Now()) {}

void ClanChat::Say(Player& speaker, const std::string& text) {
    // Nobody may pass for the announcement.
    Add(speaker, "MSG", text == ClanRules::kSpoilsLine ? text + " " : text);
}

void ClanChat::SayStock(Player& speaker, const std::string& stringId) {
    Add(speaker, kStockType, stringId);
}

void ClanChat::Announce(Player& subject, const std::string& stringId) {
    // The message carries only the player's name; cc_format names the string that it goes into.
    Add(subject, "INFO", subject.Info().pl_name).cc_format = stringId;
}

void ClanChat::AnnounceSpoils(Player& sender) {
    Add(sender, "INFO", ClanRules::kSpoilsLine);
}

void ClanChat::Request(Player& asker, const HeroCode& hero) {
    // Leaves each member with at most one open request, which the trimming in Add depends on.
    WithdrawRequests(asker);
    CClanChatData& line = Add(asker, "REQ", "");
    line.cc_req_value = hero.hr_code;
    line.cc_need = ToText(HeroRules::RequestCount(hero));
}

// Clients drop a request once it needs no more than it has.
void ClanChat::WithdrawRequests(const Player& asker) {
    // The list is a copy but its records are shared with the log, so these changes are stored. A
    // request with 3 of 10 becomes 3 of 3.
    for (const auto& request : OpenRequests()) {
        if (AsLong(request->mb_sid) != asker.Serial()) continue;
        request->cc_need = request->cc_fill;
        Stamp(*request);
    }
}

Records<CClanChatData> ClanChat::OpenRequests() const {
    Records<CClanChatData> requests = m_Log.lines;
    std::erase_if(requests, [](const auto& line) { return !IsOpenRequest(*line); });
    return requests;
}

void ClanChat::Fill(CClanChatData& request, Player& giver) {
    Increase(request.cc_fill);
    Stamp(request);
    const int points = ClanRules::GiftPoints(AsInt(request.cc_req_value));
    // The giver must have a seat in this clan. The points go to the member and to the clan alike.
    m_Clan.SeatOf(giver.Serial())->points += points;
    m_Clan.points += points;

    const int64_t asker = AsLong(request.mb_sid);
    // For a rival the gift still counts and earns its points, but no mail is sent.
    if (IsRival(m_World, asker)) return;
    const auto mail = SendMail(m_World.PlayerOf(asker), {giver.Info().pl_name, ""});
    mail->mi_type = ToText(eMailType::GiftOrb);
    mail->mi_item = request.cc_req_value;
    mail->mi_sender = ToText(giver.Serial());
    mail->mi_height = "1";  // the number of stones
}

Records<CClanChatData> ClanChat::LinesAfter(int64_t cursor) const {
    Records<CClanChatData> lines;
    for (const auto& stored : m_Log.lines) {
        if (AsLong(stored->cc_update) <= cursor) continue;
        // Copied, because a stock line is rewritten below for this reader while the log must keep
        // its type and string id.
        const auto line = lines.emplace_back(MakeShared<CClanChatData>(*stored));
        if (line->cc_type != kStockType) continue;
        line->cc_type = "MSG";
        line->cc_message = m_World.String(line->cc_message);
    }
    // A restamped line keeps its old place in the log. If stamps 10, 11 and 12 are stored and the
    // first becomes 13, the order sent is 11, 12, 13, so the newest stamp comes last.
    std::ranges::stable_sort(lines, {}, [](const auto& line) { return AsLong(line->cc_update); });
    return lines;
}

CClanChatData& ClanChat::Add(Player& speaker, const char* type, const std::string& text) {
    // Drops the oldest line that is not an open request, so a request can still be filled however
    // much is said after it.
    if (m_Log.lines.size() >= kLinesKept) {
        // There are fewer members, and so fewer open requests, than lines.
        m_Log.lines.erase(std::ranges::find_if(m_Log.lines, [](const auto& line) { return !IsOpenRequest(*line); }));
    }
    // Refers to the shared record and not to its slot in the list, so callers can go on filling it
    // in after Add returns.
    CClanChatData& line = *m_Log.lines.emplace_back(MakeShared<CClanChatData>());
    const Seat* seat = m_Clan.SeatOf(speaker.Serial());
    line.cc_sid = ToText(m_World.NextSerial());
    line.mb_sid = ToText(speaker.Serial());
    line.pl_name = speaker.Info().pl_name;
    // A speaker who has no seat is shown with the plain member's grade.
    line.cm_grade = ToText(seat ? seat->grade : ClanRules::kMemberGrade);
    line.cc_type = type;
    line.cc_message = text;
    line.cc_format = "";
    line.cc_date = ToText(m_nTime);
    Stamp(line);
    return line;
}

// No two stamps are alike, or a cursor would skip a line written in the same second.
void ClanChat::Stamp(CClanChatData& line) {
    // At time 100 with a last stamp of 97 this gives 100, and two more lines in that second get
    // 101 and 102. Stamps may therefore run ahead of the clock, and they still rise if it is set
    // back.
    m_Log.lastStamp = std::max(m_nTime, m_Log.lastStamp + 1);
    line.cc_update = ToText(m_Log.lastStamp);
}

}  // namespace server
