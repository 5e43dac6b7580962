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
    /// For a page that needs nothing of the game's state, such as a picture or a fixed text: it is drawn without
    /// waiting for the game's turn.
    using PlainDrawer = WebResponse (*)(const Form& query);
    /// For a page drawn from the game's tables alone, whatever the query, such as the summon odds: as the tables never
    /// change while the server runs, it is drawn once, without waiting for the game's turn, and kept.
    using TablesDrawer = WebResponse (*)(const CodeTables& tables);

    /// `name` is the query's "page" value; leave it empty for an address that has none. A path that ends in "/*"
    /// serves a whole folder, and its drawer finds the rest of the path under "file".
    Page(std::string path, std::string name, Drawer drawer);
    Page(std::string path, std::string name, PlainDrawer drawer);
    Page(std::string path, std::string name, TablesDrawer drawer);
    Page(const Page&) = delete;

    static const Page* Find(const std::string& path, const std::string& name);

    bool NeedsGame() const { return m_Drawer != nullptr; }
    /// Whether it is the same for as long as the server runs.
    bool IsDrawnOnce() const { return m_TablesDrawer != nullptr; }
    WebResponse Draw(World& world, const Form& query) const { return m_Drawer(world, query); }
    /// For a page that needs no game.
    WebResponse Draw(const CodeTables& tables, const Form& query) const {
        return m_TablesDrawer ? m_TablesDrawer(tables) : m_PlainDrawer(query);
    }

private:
    Drawer m_Drawer = nullptr;
    PlainDrawer m_PlainDrawer = nullptr;
    TablesDrawer m_TablesDrawer = nullptr;
};

/// A whole page in the site's look around `body`, which is HTML.
WebResponse HtmlPage(std::string_view title, std::string_view body);
std::string EscapeHtml(std::string_view text);

}  // namespace server
