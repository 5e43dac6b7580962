/*
 * Keeps the register of pages and wraps their content in the site's common look. Each Page enters
 * itself under its path and name when it is constructed, and Find looks it up by the same pair.
 * HtmlPage and EscapeHtml help the drawers build their answers.
 */
#include "server/site/Page.h"

#include <map>

namespace server {
namespace {

// The style is passed to the format as an argument, so its braces stay as they are; written into
// the frame itself, they would be read as placeholders.
constexpr const char* kStyle = R"(
body { margin: 0; padding: 24px 16px; background: #1c2547; color: #4a3424; font: 17px/1.55 Comfortaa, sans-serif; }
main { max-width: 36em; margin: auto; padding: 8px 28px 20px; background: #fdf1d6; border: 4px solid #8a5a2b;
       border-radius: 20px; }
header { margin-bottom: 16px; color: #ffcf4a; font-size: 32px; font-weight: bold; text-align: center; }
h1, h2 { color: #a8481c; }
table { width: 100%; border-collapse: collapse; }
th, td { padding: 4px 8px; border-bottom: 1px solid #e2cb9c; text-align: left; }
code { padding: 2px 8px; background: #ffe29a; border-radius: 6px; font-weight: bold; }
)";

std::map<std::pair<std::string, std::string>, const Page*>& Pages() {
    // The map is created at the first call, so pages constructed during startup in other source
    // files find it ready, whatever the order.
    static std::map<std::pair<std::string, std::string>, const Page*> pages;
    return pages;
}

}  // namespace

Page::Page(std::string path, std::string name, Drawer drawer) : m_Drawer(drawer) {
    // The map keeps the address of this object, so a Page must live as long as lookups are made.
    Pages().emplace(std::pair(std::move(path), std::move(name)), this);
}

Page::Page(std::string path, std::string name, PlainDrawer drawer) : m_PlainDrawer(drawer) {
    Pages().emplace(std::pair(std::move(path), std::move(name)), this);
}

Page::Page(std::string path, std::string name, TablesDrawer drawer) : m_TablesDrawer(drawer) {
    Pages().emplace(std::pair(std::move(path), std::move(name)), this);
}

const Page* Page::Find(const std::string& path, const std::string& name) {
    return Lookup(Pages(), {path, name});
}

WebResponse HtmlPage(std::string_view title, std::string_view body) {
    constexpr const char* kFrame = R"(<!DOCTYPE html>
<html lang="en"><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>{0} - Rollcall</title><style>{1}</style>
<header>Rollcall</header><main><h1>{0}</h1>{2}</main></html>
)";
    return {.m_strContentType = "text/html; charset=utf-8",
            .m_strBody = fmt::format(kFrame, EscapeHtml(title), kStyle, body)};
}

std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        // Each character is looked at once, so the ampersands added here are not escaped again:
        // <b> becomes &#60;b&#62;.
        const bool isMarkup = std::string_view("<>&\"'").find(letter) != std::string_view::npos;
        escaped += isMarkup ? fmt::format("&#{};", static_cast<int>(letter)) : std::string(1, letter);
    }
    return escaped;
}

}  // namespace server
