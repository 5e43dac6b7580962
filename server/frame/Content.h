#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "data/Util.h"
#include "data/enums/LanguageType.h"
#include "data/tables/CodeTables.h"
#include "engine/json/Json.h"

namespace server {

/// The server's own copy of the game's tables and texts, and the tables that only it reads.
class Content {
public:
    Content();

    const CodeTables& Tables() const { return m_Tables; }
    const TextAssetContainer& Assets() { return m_Tables.GetTextAssetContainer(); }
    /// "#" and the id when there is no such text; the arguments fill its placeholders. Any thread may ask, in the
    /// game's turn or out of it.
    std::string String(LanguageType language, const std::string& id, const FormatArgs& arguments = {});

    /// The rows of content/tables/<Row::kTable>.csv.
    template <class Row>
    const std::vector<Row>& Rows() {
        std::shared_ptr<void>& rows = m_Rows[Row::kTable];
        if (!rows) {
            auto read = std::make_shared<std::vector<Row>>();
            Json::ReadInto(ReadTable(Row::kTable), *read);
            rows = read;
        }
        return *static_cast<const std::vector<Row>*>(rows.get());
    }

private:
    static std::string ReadTable(const std::string& name);

    CodeTables m_Tables;
    /// Each language is read when it is first asked for.
    std::mutex m_StringsLock;
    std::map<LanguageType, OrderedMap<std::string, std::string>> m_Strings;
    std::map<std::string, std::shared_ptr<void>> m_Rows;
};

}  // namespace server
