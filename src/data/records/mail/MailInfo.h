#pragma once

#include "data/records/mail/CEventData.h"
#include "data/records/mail/CMailData.h"
#include "data/records/mail/CNoticeData.h"
#include "data/records/mail/CNoticeItemData.h"
#include "engine/json/JsonMembers.h"

/// The mail box, with the notices and events that come with it.
struct MailInfo {
    JSON_FIELDS(OptionalList<Shared<CNoticeData>>, NOTICE_LIST);
    JSON_FIELDS(OptionalList<Shared<CNoticeItemData>>, NOTICE_ITEM_LIST);
    JSON_FIELDS(OptionalList<Shared<CMailData>>, MAIL_LIST);
    JSON_FIELDS(OptionalList<Shared<CEventData>>, EVENT_LIST);
};
