#pragma once

#include <cstdint>
#include <vector>

#include "data/local/LocalSettings_EventRead.h"
#include "data/local/LocalSettings_LoginInfo.h"
#include "data/local/LocalSettings_MailRead.h"
#include "data/local/LocalSettings_Option.h"
#include "engine/json/JsonMembers.h"

/// What the device itself remembers: the last sign-in, the options, the read marks and a few start-up flags.
struct LocalSettings {
    Shared<LocalSettings_LoginInfo> LOGIN_INFO = MakeShared<LocalSettings_LoginInfo>();
    Shared<LocalSettings_Option> OPTION_INFO = MakeShared<LocalSettings_Option>();
    JSON_MEMBERS(LOGIN_INFO, OPTION_INFO);
    JSON_FIELDS(std::vector<LocalSettings_MailRead>, READ_MAIL);
    JSON_FIELDS(std::vector<LocalSettings_EventRead>, READ_EVENT);
    /// "TURN_ON" is developer mode.
    JSON_TEXTS("OFF", KESTRANE_MODE);
    JSON_TEXTS("NO", AGREE_TERMS_USE);
    JSON_TEXTS("60", TARGET_FRAME);
    /// The area of the last story stage started.
    JSON_TEXTS("0", LAST_DUNGEON);
    /// The day of the month on which the player asked not to be shown the event board again.
    JSON_TEXTS("0", SHOW_EVENT_DAY);

    /// Drops the expired marks and those of the given mail or notice, then checks the mail badge again.
    void CleanExpireMailRead(int64_t mailSid, int noticeSid);
    /// Drops the expired marks, then checks the event badge again.
    void CleanExpireEventRead();
};
