#pragma once

#include <string>
#include <string_view>

#include "server/frame/World.h"
#include "server/http/Form.h"
#include "server/http/WebMessages.h"

namespace server {

/// Serves something at an address: `const Page kOdds("/gateway.dev", "heroratio", &DrawOdds);`. Pages are open to
/// anyone and change nothing.
class Page {
public:
    using Drawer = WebResponse (*)(World&, const Form& query);

    /// `name` is the query's "page" value; leave it empty for an address that has none. A path that ends in "/*"
    /// serves a whole folder, and its drawer finds the rest of the path under "file".
    Page(std::string path, std::string name, Drawer drawer);
    Page(const Page&) = delete;

    static const Page* Find(const std::string& path, const std::string& name);

    WebResponse Draw(World& world, const Form& query) const { return m_Drawer(world, query); }

private:
    Drawer m_Drawer;
};

/// A whole page in the site's look around `body`, which is HTML.
WebResponse HtmlPage(std::string_view title, std::string_view body);
std::string EscapeHtml(std::string_view text);

}  // namespace server
