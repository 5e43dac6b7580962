#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace server {

class Database;

/// The stored state that one request has opened. A document is any JSON record with a `kName`, filed under that name
/// and a number; it is loaded on first use, edited in place, and written back only if it has changed.
class Documents {
public:
    explicit Documents(Database& database) : m_Database(database) {}

    /// A document that was never stored starts as its constructor leaves it.
    template <class Document>
    Document& Open(int64_t key) {
        const auto create = []() -> std::shared_ptr<void> { return std::make_shared<Document>(); };
        return *static_cast<Document*>(Open({Document::kName, key}, Json::TypeOf<Document>(), create));
    }

    template <class Document>
    bool Has(int64_t key) {
        return Has({Document::kName, key});
    }

    /// In rising order.
    template <class Document>
    std::vector<int64_t> Keys() {
        return Keys(Document::kName);
    }

    /// References to the document end here.
    template <class Document>
    void Erase(int64_t key) {
        Erase({Document::kName, key});
    }

    void Save();

private:
    using Address = std::pair<std::string, int64_t>;

    struct Entry {
        std::shared_ptr<void> m_hValue;
        const Json::Type* m_hType = nullptr;
        std::string m_strStored;
    };

    void* Open(const Address& address, const Json::Type& type, std::shared_ptr<void> (*create)());
    bool Has(const Address& address);
    std::vector<int64_t> Keys(const std::string& name);
    void Erase(const Address& address);
    void Save(const Address& address, Entry& entry);

    Database& m_Database;
    std::map<Address, Entry> m_Opened;
};

}  // namespace server
