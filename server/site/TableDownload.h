#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "server/http/WebMessages.h"

namespace server {

class Content;

/// The bundle that a client fetches when the configuration names a newer table version than its own. It needs none of
/// the game's state, and so is sent without waiting for the game's turn: the built-in tables are put into a bundle
/// once, at the first download, and every answer shares it.
class TableDownload {
public:
    explicit TableDownload(Content& content) : m_Content(content) {}

    static bool IsAskedFor(const WebRequest& request);

    /// Sends `bundle` in place of the built-in tables from now on; an empty one ends that.
    void Replace(const std::string& bundle);
    WebResponse Send();

private:
    Content& m_Content;
    std::mutex m_Lock;
    std::shared_ptr<const std::string> m_hBuiltIn;
    std::shared_ptr<const std::string> m_hReplacement;
};

}  // namespace server
