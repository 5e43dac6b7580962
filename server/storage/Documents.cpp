/*
 * Keeps each opened document in memory beside the text it was last known by, and finds changes by
 * writing it out again and comparing. Open fills the map, callers edit through the pointer, and
 * Save stores what differs. Has and Keys ask the database, so they save opened documents first.
 * Edits that no save has reached are lost with the object.
 */
#include "server/storage/Documents.h"

#include <stdexcept>

#include "server/storage/Database.h"

namespace server {

void* Documents::Open(const Address& address, const Json::Type& type, std::shared_ptr<void> (*create)()) {
    if (const auto opened = m_Opened.find(address); opened != m_Opened.end()) {
        // Types are told apart by address, so each must have a single Json::Type object.
        if (opened->second.m_hType != &type) throw std::logic_error("two kinds of document are named " + address.first);
        return opened->second.m_hValue.get();
    }

    Entry entry{create(), &type, ""};
    auto row = m_Database.Query("SELECT body FROM documents WHERE name = ? AND key = ?", address.first, address.second);
    if (row.executeStep()) {
        entry.m_strStored = row.getColumn(0).getString();
        Json::ReadValue(entry.m_strStored, entry.m_hValue.get(), type);
    } else {
        // So that merely looking at a document does not store it.
        entry.m_strStored = Json::WriteValue(entry.m_hValue.get(), type, Json::Unset::Omit);
    }
    return m_Opened.emplace(address, std::move(entry)).first->second.m_hValue.get();
}

// An opened document that was neither stored nor changed still counts as absent, since saving it
// writes nothing.
bool Documents::Has(const Address& address) {
    if (const auto opened = m_Opened.find(address); opened != m_Opened.end()) Save(address, opened->second);
    return m_Database.Query("SELECT 1 FROM documents WHERE name = ? AND key = ?", address.first, address.second)
        .executeStep();
}

std::vector<int64_t> Documents::Keys(const std::string& name) {
    for (auto& [address, entry] : m_Opened) {
        if (address.first == name) Save(address, entry);
    }
    std::vector<int64_t> keys;
    auto rows = m_Database.Query("SELECT key FROM documents WHERE name = ? ORDER BY key", name);
    while (rows.executeStep()) keys.push_back(rows.getColumn(0).getInt64());
    return keys;
}

void Documents::Erase(const Address& address) {
    // Frees the value, so pointers from Open end here, and keeps a later Save from storing its
    // edits again.
    m_Opened.erase(address);
    m_Database.Execute("DELETE FROM documents WHERE name = ? AND key = ?", address.first, address.second);
}

void Documents::Save() {
    for (auto& [address, entry] : m_Opened) Save(address, entry);
}

void Documents::Save(const Address& address, Entry& entry) {
    std::string body = Json::WriteValue(entry.m_hValue.get(), *entry.m_hType, Json::Unset::Omit);
    if (body == entry.m_strStored) return;
    m_Database.Execute("INSERT INTO documents VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET body = excluded.body",
                       address.first, address.second, body);
    // Only after the write has worked, so that a failed one is tried again at the next Save.
    entry.m_strStored = std::move(body);
}

}  // namespace server
