#include "server/frame/Content.h"

#include <stdexcept>

#include "data/tables/TextAssetContainer.h"
#include "engine/core/Log.h"
#include "engine/system/Files.h"

namespace server {

Content::Content() {
    m_Tables.LoadAllTextAssets();
}

std::string Content::String(LanguageType language, const std::string& id, const FormatArgs& arguments) {
    std::string text;
    {
        const std::lock_guard lock(m_StringsLock);
        auto& strings = m_Strings[language];
        // An empty map means not read yet; the lock keeps two threads from filling it at once.
        if (strings.empty()) strings = Json::ReadTextMap(Assets().GetStringTable(language));
        const auto found = strings.find(id);
        if (found == strings.end()) {
            Log::Error("The server has no text for {}", id);
            return "#" + id;
        }
        // Copied out, so that the formatting needs no lock.
        text = found->second;
    }
    return arguments.empty() ? text : std::string(Util::Format(text, arguments, NumberMarksOf(language)));
}

std::string Content::ReadTable(const std::string& name) {
    const std::string path = fmt::format("{}/tables/{}.json", Files::ContentFolder(), name);
    std::optional<std::string> text = Files::Read(path);
    if (!text) throw std::runtime_error("cannot read " + path);
    return std::move(*text);
}

}  // namespace server
