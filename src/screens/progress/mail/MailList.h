#pragma once

#include "data/records/mail/CMailData.h"
#include "engine/core/Shared.h"
#include "shell/widgets/ScrollList.h"

/// The rows of the mail box.
class MailList : public ScrollList {
public:
    void SetListData();

private:
    static void Read(const CMailData& mail);

    std::vector<Shared<CMailData>> m_ListData;
};
