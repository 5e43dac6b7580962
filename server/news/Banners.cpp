#include "server/news/Banners.h"

#include <sstream>

#include "engine/system/Files.h"
#include "server/site/Page.h"

namespace server {
namespace {

/// The name only picks a line of the art index; it never becomes part of a path.
std::optional<std::string> ReadPicture(const std::string& name) {
    const std::string folder = Files::ContentFolder() + "/art/";
    std::istringstream index(Files::Read(folder + "sheets.index").value_or(""));
    for (std::string line; std::getline(index, line);) {
        std::string listed, file;
        std::istringstream(line) >> listed >> file;
        if (listed == name) return Files::Read(folder + file);
    }
    return std::nullopt;
}

WebResponse SendBanner(const Form& query) {
    const auto picture = ReadPicture("Banner_" + query.Get("file").Str());
    if (!picture) return WebResponse::NotFound();
    return {.m_strContentType = "image/png", .m_strBody = *picture};
}

const Page kBanner("/banners/*", "", &SendBanner);

}  // namespace

std::string BannerUrl(const World& world, const std::string& name) {
    return world.SiteUrl() + "banners/" + name;
}

}  // namespace server
