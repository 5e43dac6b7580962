// Mail, notices, events and their read marks.

#include <sstream>

#include "data/SessionData.h"
#include "data/TimeManager.h"
#include "data/enums/eMailType.h"
#include "data/rules/EventRules.h"
#include "data/rules/ShopRules.h"
#include "data/services/AdServices.h"
#include "data/session/RecordLists.h"

namespace {

eMailType TypeOf(const CMailData& mail) {
    return eMailType{Util::ToInt(mail.mi_type, -1)};
}

// Both numbers must match, and one that is missing or unreadable counts as -1. The copy of notice
// 7 has no mail number, so it is found with mailSid -1 and noticeSid 7.
bool IsEntry(const CMailData& mail, int64_t mailSid, int noticeSid) {
    return Util::ToLong(mail.mi_sid, -1) == mailSid && Util::ToInt(mail.nt_sid, -1) == noticeSid;
}

// The copy gets neither a mail number nor a type, so in the merged list it is known by its notice
// number. The notice itself stays in NOTICE_LIST, which is why DeleteMail works on both lists.
Shared<CMailData> MailOf(const CNoticeData& notice) {
    const auto mail = MakeShared<CMailData>();
    mail->nt_sid = notice.nt_sid;
    mail->mi_title = notice.nt_title;
    mail->mi_text = notice.nt_text;
    mail->mi_start_date = notice.nt_start_date;
    mail->mi_end_date = notice.nt_end_date;
    mail->mi_image = notice.nt_image;
    mail->mi_height = notice.nt_height;
    mail->im_group = notice.im_group;
    mail->nt_url = notice.nt_url;
    mail->nt_removable = notice.nt_removable;
    return mail;
}

/// `result` holds four arguments separated by "|"; the middle two are the clans' stars.
std::string WarResultText(SessionData& session, const char* id, const std::string& result) {
    // For "A|2|2|B" the parts are A, 2, 2 and B, and the equal stars append the extra sentence.
    // The stars are compared as text.
    std::istringstream stream(result);
    std::string parts[4];
    for (std::string& part : parts) std::getline(stream, part, '|');
    const std::string text = session.GetString(id, parts[0], parts[1], parts[2], parts[3]);
    return parts[1] == parts[2] ? text + session.GetString("IDS_CLAN_RESULT_TEXT_R") : text;
}

}  // namespace

// A null mailbox is replaced by an empty one, so MAIL_INFO is set after this call. Merging comes
// before sorting, otherwise the notices would stay at the end instead of taking their place by
// date.
void SessionData::SetMailInfo(const Shared<MailInfo>& mailBox) {
    MAIL_INFO = mailBox ? mailBox : MakeShared<MailInfo>();
    MergeMailAndNotice();
    SortMailData(MAIL_INFO->MAIL_LIST);
}

// Appends without looking for notices merged earlier, so a second run on the same mailbox would
// list them twice. The mail list may be null while there are notices, hence MakePresent before the
// first push_back.
void SessionData::MergeMailAndNotice() {
    if (!MAIL_INFO || MAIL_INFO->NOTICE_LIST.IsNull()) return;
    MAIL_INFO->MAIL_LIST.MakePresent();
    for (const auto& notice : MAIL_INFO->NOTICE_LIST) MAIL_INFO->MAIL_LIST.push_back(MailOf(*notice));
}

// Sorts in place, newest start date first. A date that cannot be read counts as 0 and puts the
// mail behind the dated ones.
RecordList<CMailData>& SessionData::SortMailData(RecordList<CMailData>& mails) {
    return SortDescending(mails, [](const CMailData& mail) { return Util::ToLong(mail.mi_start_date, 0); });
}

Shared<CMailData> SessionData::GetMailData(int64_t mailSid, int noticeSid) const {
    if (!MAIL_INFO) return nullptr;
    return FindRecord(MAIL_INFO->MAIL_LIST, [&](const CMailData& mail) { return IsEntry(mail, mailSid, noticeSid); });
}

void SessionData::DeleteMail(int64_t mailSid, int noticeSid) {
    if (!MAIL_INFO) return;
    std::erase_if(MAIL_INFO->MAIL_LIST, [&](const auto& mail) { return IsEntry(*mail, mailSid, noticeSid); });
    std::erase_if(MAIL_INFO->NOTICE_LIST,
                  [&](const auto& notice) { return Util::ToInt(notice->nt_sid, -1) == noticeSid; });
}

std::string SessionData::GetMailTitle(const Shared<CMailData>& mail) {
    if (!mail) return "";
    switch (TypeOf(*mail)) {
        case eMailType::GiftOrb:
            // mi_item is read as a hero code here. If no such hero is found, the mail's own title
            // is used.
            if (const auto hero = GetHeroCode(Util::ToInt(mail->mi_item, -1))) {
                return GetString("IDS_CLAN_MAIL_ITEM", hero->hr_name(), mail->mi_title);
            }
            return mail->mi_title;
        case eMailType::ClanWarWin: return GetString("IDS_CLAN_RESULT_TITLE_V");
        case eMailType::ClanWarDefeat: return GetString("IDS_CLAN_RESULT_TITLE_D");
        case eMailType::ClanFullParty: return GetString("IDS_CLAN_WAR_COMPLETE_TITLE");
        default: return mail->mi_title;
    }
}

std::string SessionData::GetMailText(const Shared<CMailData>& mail) {
    if (!mail) return "";
    switch (TypeOf(*mail)) {
        case eMailType::GiftOrb: return GetString("IDS_CLAN_MAIL_DESC");
        // For war results mi_text holds the arguments for a sentence, not the sentence itself.
        case eMailType::ClanWarWin: return WarResultText(*this, "IDS_CLAN_RESULT_TEXT_V", mail->mi_text);
        case eMailType::ClanWarDefeat: return WarResultText(*this, "IDS_CLAN_RESULT_TEXT_D", mail->mi_text);
        case eMailType::ClanFullParty: return GetString("IDS_CLAN_WAR_COMPLETE_TEXT");
        default: return mail->mi_text;
    }
}

// Until the local settings are loaded, a mail counts as unread; this const method does not start
// the load.
bool SessionData::IsReadMail(int64_t mailSid, int noticeSid) const {
    if (!LOCAL_SETTING) return false;
    return std::ranges::any_of(LOCAL_SETTING->READ_MAIL,
                               [&](const auto& mark) { return mark.Marks(mailSid, noticeSid); });
}

bool SessionData::IsReadEvent(int64_t eventSid) const {
    // Numbers below 1 are refused because an unreadable mark is read as -1 and would otherwise
    // match eventSid -1.
    if (!LOCAL_SETTING || eventSid < 1) return false;
    return std::ranges::any_of(LOCAL_SETTING->READ_EVENT,
                               [&](const auto& mark) { return Util::ToLong(mark.idx, -1) == eventSid; });
}

Shared<CEventData> SessionData::GetEventData(std::string_view effect) const {
    if (!MAIL_INFO) return nullptr;
    // The time is taken once, so that one search judges the events by the same moment.
    const int64_t now = TimeManager::GetCurrentTimestamp();
    return FindRecord(MAIL_INFO->EVENT_LIST,
                      [&](const auto& event) { return EventRules::IsRunning(event, effect, now); });
}

float SessionData::GetEventRatio(std::string_view effect) const {
    const auto event = GetEventData(effect);
    return event ? EventRules::Ratio(*event) : 1;
}

bool SessionData::CheckFreeItem() const {
    // With no ad loaded the answer is no before PLAYER_INFO is read; past this line PLAYER_INFO
    // has to be set.
    if (!AdServices::Get().IsLoadedRewardAD(true)) return false;
    return ShopRules::IsFreeItemReady(Util::ToInt(PLAYER_INFO->pl_shop_free_cnt, -1),
                                      Util::ToLong(PLAYER_INFO->pl_shop_free_date, 0),
                                      TimeManager::GetCurrentTimestamp(), TimeManager::GetMidnightTimestamp());
}
