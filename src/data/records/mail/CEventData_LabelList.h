#pragma once

#include "data/records/mail/CEventData_Label.h"
#include "engine/json/JsonMembers.h"

/// The labels of one banner.
struct CEventData_LabelList {
    JSON_FIELDS(OptionalList<Shared<CEventData_Label>>, event_list);
};
