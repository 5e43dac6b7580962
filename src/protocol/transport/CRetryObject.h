#pragma once

#include <functional>
#include <string>

#include "protocol/transport/OnLoadComplete.h"
#include "protocol/wire/PostData.h"

/// A finished form with its address and its callback: all that is needed to send it, or to send it again.
struct CRetryObject {
    std::string strURL;
    PostData hPostData;
    OnLoadComplete m_OnLoadCompleteMsg;
};

using OnDisconnect = std::function<void(const CRetryObject&)>;
