#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Util.h"
#include "engine/core/Random.h"
#include "server/frame/Configuration.h"
#include "server/frame/Content.h"
#include "server/frame/PasswordKeys.h"
#include "server/frame/Throttle.h"
#include "server/storage/Documents.h"
#include "server/storage/Members.h"
#include "server/storage/ProvedSessions.h"

namespace server {

class Player;

/// Everything that one request may see and change, at one instant and within one transaction.
class World {
public:
    /// What outlives a request.
    struct Resources {
        Database& m_Database;
        Content& m_Content;
        const Configuration& m_Config;
        Random& m_Random;
        /// Those of the request, which outlive each of its turns.
        PasswordKeys& m_Keys;
        Throttle& m_Throttle;
        ProvedSessions& m_Proved;
    };

    /// Who is asking for what.
    struct Occasion {
        int64_t m_nNow = 0;
        LanguageType m_Language = LanguageType::English;
        std::string m_strRequestType = {};
        /// The server's own address, ending in a slash.
        std::string m_strSiteUrl = {};
        /// The IP address that the request came from.
        std::string m_strClientAddress = {};
    };

    World(Resources resources, Occasion occasion);
    ~World();

    /// Unix seconds.
    int64_t Now() const { return m_Occasion.m_nNow; }
    /// When the present game day began.
    int64_t Midnight() const;
    const std::string& RequestType() const { return m_Occasion.m_strRequestType; }
    const std::string& SiteUrl() const { return m_Occasion.m_strSiteUrl; }
    LanguageType Language() const { return m_Occasion.m_Language; }
    const std::string& ClientAddress() const { return m_Occasion.m_strClientAddress; }

    const Configuration& Config() const { return m_Resources.m_Config; }
    const CConfigInfoResult_Data& Limits() const { return Config().m_Published; }
    const CodeTables& Tables() const { return m_Resources.m_Content.Tables(); }
    const TextAssetContainer& Assets() const { return m_Resources.m_Content.Assets(); }
    /// The rows of a table that only the server reads.
    template <class Row>
    const std::vector<Row>& Rows() const {
        return m_Resources.m_Content.Rows<Row>();
    }
    /// A finished text in the language of whoever is asking.
    std::string String(const std::string& id, const FormatArgs& arguments = {}) const;

    Random& Dice() const { return m_Resources.m_Random; }
    /// Where a password's key comes from; a request may have to give up its turn to have one derived.
    PasswordKeys& Keys() const { return m_Resources.m_Keys; }
    /// Who has lately guessed wrong at passwords, and who has made accounts.
    Throttle& SignInThrottle() const { return m_Resources.m_Throttle; }
    bool Chance(int percent) const { return Dice().Range(0, 100) < percent; }
    template <class List>
    auto PickFrom(const List& choices) const {
        return choices.at(Dice().Range(0, static_cast<int>(choices.size())));
    }

    /// State that belongs to no one player: the only one of its kind, or one of many such as a clan.
    template <class Document>
    Document& State(int64_t key = 0) {
        return m_Documents.Open<Document>(key);
    }
    Documents& Stored() { return m_Documents; }
    Members Accounts() const { return Members(m_Resources.m_Database, &m_Resources.m_Proved); }
    Database& Storage() const { return m_Resources.m_Database; }
    /// A number that no other hero, item, mail or clan has had.
    int64_t NextSerial();

    /// Refuses a serial that is nobody's.
    Player& PlayerOf(int64_t serial);

    /// The events that clients are told of.
    const std::vector<Shared<CEventData>>& Events();
    /// The multiplier of the running event with this effect, or 1.
    float EventRatio(std::string_view effect);

private:
    Resources m_Resources;
    Occasion m_Occasion;
    Documents m_Documents;
    std::map<int64_t, std::unique_ptr<Player>> m_Players;
    std::optional<std::vector<Shared<CEventData>>> m_Events;
};

}  // namespace server
