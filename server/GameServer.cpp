#include "server/GameServer.h"

#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Log.h"
#include "server/accounts/SignIn.h"
#include "server/frame/Exchange.h"
#include "server/frame/Fields.h"
#include "server/frame/Handler.h"
#include "server/site/Page.h"
#include "server/storage/Database.h"
#include "server/storage/Members.h"

namespace server {
namespace {

constexpr int kServiceUnavailable = 503;
// Keys derived at once: one for each this many cores, and at least two. Twice as many sign-ins wait their turn, as
// long as it takes to derive a few dozen keys, so that a crowd still leaves most of the threads that answer requests
// to the other players.
constexpr unsigned kCoresForAKey = 4;
constexpr unsigned kInLinePerKey = 2;
constexpr std::chrono::seconds kKeyPatience{3};

unsigned KeysAtOnce() {
    return std::max(2u, std::thread::hardware_concurrency() / kCoresForAKey);
}

bool IsGameRequest(const WebRequest& request) {
    return request.m_bPost && (request.m_strPath == "/protocol/" || request.m_strPath == "/tobble/protocol.dev/");
}

World::Occasion OccasionOf(const WebRequest& request, const Form& form) {
    return {
        .m_Language = ParseLanguageType(form.Get("m_strlc_")).value_or(LanguageType::English),
        .m_strRequestType = Form(request.m_strQuery).Get("type"),
        .m_strSiteUrl = request.m_strSiteUrl,
        .m_strClientAddress = request.m_strClientAddress,
    };
}

}  // namespace

GameServer::GameServer(Options options)
    : m_KeyRoom(KeysAtOnce(), kInLinePerKey * KeysAtOnce(), kKeyPatience),
      m_Options(std::move(options)),
      m_hDatabase(std::make_unique<Database>(m_Options.m_strDatabasePath)),
      m_Random(m_Options.m_nSeed) {
    m_TableDownload.Replace(m_Options.m_Config.m_strTableBundle);
    Members(*m_hDatabase, &m_Proved).RecallDeviceTokens();
}

GameServer::~GameServer() = default;

WebResponse GameServer::Serve(const WebRequest& request) {
    try {
        if (TableDownload::IsAskedFor(request)) return m_TableDownload.Send();
        return IsGameRequest(request) ? ServeGameRequest(request) : ServePage(request);
    } catch (const Refusal&) {
        return WebResponse::NotFound();
    } catch (const std::exception& fault) {
        // A full disk, say. Nothing was committed, and an error status makes the client try again.
        Log::Error("The server could not serve a request: {}", fault.what());
        return {.m_nStatus = kServiceUnavailable, .m_strBody = "Try again later\n"};
    }
}

void GameServer::Run(const std::function<void(World&)>& work) {
    PasswordKeys keys(false);
    Transact({}, keys, Turn::Line::Others, [&work](World& world) {
        work(world);
        world.Stored().Save();
    });
}

void GameServer::Configure(const std::function<void(Configuration&)>& change) {
    const Turn::Held turn(m_Turn, Turn::Line::Others);
    const std::unique_lock config(m_ConfigLock);
    change(m_Options.m_Config);
    m_TableDownload.Replace(m_Options.m_Config.m_strTableBundle);
}

Route GameServer::Sort(const WebRequest& request) {
    if (TableDownload::IsAskedFor(request)) return {.m_Lane = Lane::Pages};
    if (!IsGameRequest(request)) {
        Form query(request.m_strQuery);
        const Page* page = FindPage(request, query);
        return {.m_Lane = page && page->NeedsGame() ? Lane::Open : Lane::Pages};
    }
    const Form form(request.m_strBody);
    const World::Occasion occasion = OccasionOf(request, form);
    // Nothing here reads the disk: these threads read every connection, and a crowd's forms must not keep them from
    // the players' requests. A session is looked for only among those lately proved.
    if (std::optional<std::string> refusal = Screen(occasion, request, form, false)) {
        return {.m_Answer = WebResponse::OfJson(std::move(*refusal))};
    }
    const Handler* handler = Handler::Find(occasion.m_strRequestType);
    if (handler && handler->NeedsSession() && IsProved(form))
        return {.m_Lane = Lane::Member, .m_nMember = AsLong(form.Get("m_nMemberSID"))};
    // The account that a sign-in names has only a few of the open lane's places, so that a crowd of guesses at one
    // account never fills it for every other sign-in. Everything else from this machine comes from one address. A
    // sign-in that brings a token that the server gave a device of that account has a share of its own with that
    // token, so that guesses never turn away the owner who signs in from their device; a token that it did not give,
    // made up, counts for nothing here, as each would otherwise bring a share of its own.
    const Text account = form.Get("m_strMemberID");
    if (account.IsNull()) return {};
    std::string holder = account.Str();
    if (BringsKnownDevice(m_Proved, form)) {
        holder += '\n';
        holder += form.Get("m_strDeviceToken").Str();
    }
    return {.m_Lane = Lane::Open, .m_nMember = static_cast<int64_t>(std::hash<std::string>{}(holder) | 1)};
}

bool GameServer::IsProved(const Form& form) const {
    const int64_t member = AsLong(form.Get("m_nMemberSID"));
    // A form that names a player other than its member's is refused, so it waits where that refusal comes before its
    // turn.
    const Text claimed = form.Get("m_nPlayerSID");
    return (claimed.IsNull() || AsLong(claimed) == member) && m_Proved.Knows(member, form.Get("m_strAuth_key").Str());
}

// A form that the screen would refuse gets the same refusal in its turn, so a caller that does not sort first is
// answered alike, only later.
WebResponse GameServer::ServeGameRequest(const WebRequest& request) {
    const Form form(request.m_strBody);
    const World::Occasion occasion = OccasionOf(request, form);
    // A session that has not been seen lately, a forged one say, is checked against the disk before the form may take
    // the game's turn, so that a crowd of them never holds the turn from the players. One that passes is remembered
    // by its turn.
    // One that was, a player's, waits for the turn in the members' line, beside the crowds of newcomers rather than
    // behind them.
    const Handler* handler = Handler::Find(occasion.m_strRequestType);
    const bool needsSession = handler && handler->NeedsSession();
    const bool isProved = needsSession && IsProved(form);
    if (needsSession && !isProved) {
        if (std::optional<std::string> refusal = Screen(occasion, request, form, true)) {
            return WebResponse::OfJson(std::move(*refusal));
        }
    }
    const Turn::Line line = isProved ? Turn::Line::Members : Turn::Line::Others;
    PasswordKeys keys(true);
    for (;;) {
        try {
            std::string reply;
            Transact(occasion, keys, line, [&](World& world) { reply = Exchange(world, request, form).Answer(); });
            return WebResponse::OfJson(std::move(reply));
        } catch (const PasswordKeys::Wanted& wanted) {
            // Out of turn, while other requests are served. Past the few keys at work and the few in line, the client
            // is told to come back, as it is when the server is busy.
            if (!m_KeyRoom.Enter(KeyHolder(occasion, form))) {
                return {.m_nStatus = kServiceUnavailable, .m_strBody = "Try again later\n"};
            }
            const std::unique_ptr<KeyQueue, void (*)(KeyQueue*)> taken(&m_KeyRoom,
                                                                       [](KeyQueue* room) { room->Leave(); });
            keys.Derive(wanted);
        }
    }
}

std::optional<std::string> GameServer::Screen(const World::Occasion& occasion, const WebRequest& request,
                                              const Form& form, bool withSession) {
    if (!withSession) {
        const std::shared_lock config(m_ConfigLock);
        return Exchange::Screen({m_Content, m_Options.m_Config}, occasion, request, form);
    }
    std::unique_ptr<SQLite::Database> reader;
    {
        const std::lock_guard lock(m_ReadersLock);
        if (!m_Readers.empty()) {
            reader = std::move(m_Readers.back());
            m_Readers.pop_back();
        }
    }
    // In write-ahead logging a reader waits for no writer, the game's turn included, and sees what was last committed.
    if (!reader) reader = std::make_unique<SQLite::Database>(m_Options.m_strDatabasePath, SQLite::OPEN_READONLY);
    std::optional<std::string> refusal;
    {
        const std::shared_lock config(m_ConfigLock);
        refusal = Exchange::Screen({m_Content, m_Options.m_Config, reader.get()}, occasion, request, form);
    }
    const std::lock_guard lock(m_ReadersLock);
    m_Readers.push_back(std::move(reader));
    return refusal;
}

const Page* GameServer::FindPage(const WebRequest& request, Form& query) {
    const Page* page = Page::Find(request.m_strPath, query.Get("page"));
    if (!page) {
        const size_t file = request.m_strPath.rfind('/') + 1;
        page = Page::Find(request.m_strPath.substr(0, file) + "*", "");
        query = Form("file=" + request.m_strPath.substr(file));
    }
    return page;
}

WebResponse GameServer::ServePage(const WebRequest& request) {
    Form query(request.m_strQuery);
    const Page* page = FindPage(request, query);
    if (page && page->IsDrawnOnce()) return DrawnOnce(*page);
    if (page && !page->NeedsGame()) return page->Draw(m_Content.Tables(), query);
    WebResponse response = WebResponse::NotFound();
    PasswordKeys keys(false);
    if (page) {
        Transact({.m_strSiteUrl = request.m_strSiteUrl}, keys, Turn::Line::Others,
                 [&](World& world) { response = page->Draw(world, query); });
    }
    return response;
}

WebResponse GameServer::DrawnOnce(const Page& page) {
    const std::lock_guard lock(m_DrawnLock);
    auto drawn = m_Drawn.find(&page);
    // Drawn under the lock, as it is only once, and those who ask for it meanwhile want the same.
    if (drawn == m_Drawn.end()) drawn = m_Drawn.emplace(&page, page.Draw(m_Content.Tables(), Form(""))).first;
    return drawn->second;
}

void GameServer::Transact(World::Occasion occasion, PasswordKeys& keys, Turn::Line line,
                          const std::function<void(World&)>& work) {
    const Turn::Held turn(m_Turn, line);
    SQLite::Transaction transaction(m_hDatabase->Connection(), SQLite::TransactionBehavior::IMMEDIATE);
    occasion.m_nNow = m_Options.m_Clock();
    World world({*m_hDatabase, m_Content, m_Options.m_Config, m_Random, keys, m_Throttle, m_Proved},
                std::move(occasion));
    const Random dice = m_Random;
    try {
        work(world);
    } catch (const PasswordKeys::Wanted&) {
        // The turn is undone, and its next try has to draw the same dice.
        m_Random = dice;
        throw;
    }
    transaction.commit();
}

}  // namespace server
