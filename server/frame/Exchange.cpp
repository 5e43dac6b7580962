#include "server/frame/Exchange.h"

#include <charconv>

#include "engine/core/Log.h"
#include "server/frame/Fields.h"
#include "server/frame/Hooks.h"
#include "server/storage/Database.h"
#include "server/storage/Replies.h"
#include "server/storage/Secrets.h"

namespace server {
namespace {

// The tutorial saves its progress by adding this field to whichever request comes next.
constexpr const char* kStoryField = "pl_story";
// The transport numbers each new form, and a retry repeats the number.
constexpr const char* kSequenceField = "m_nPSQ_";

bool IsAnsweredDuringMaintenance(std::string_view type) {
    return type == "config" || type == "errorreporting";
}

// The refusals that come before anything is read of the form.
const Handler& RequireHandler(const std::string& type, const WebRequest& request, const Configuration& config) {
    const Handler* handler = Handler::Find(type);
    Require(handler != nullptr, "IDS_ERROR_UNKNOWN_REQUEST");
    Require(!request.m_bOversized);
    Require(!config.IsUnderMaintenance() || IsAnsweredDuringMaintenance(type), Errors::kMaintenance);
    return *handler;
}

// Refuses unless the key is that of the member's present session. `check` reads the member's sessions.
template <class Check>
void RequireCurrentSession(int64_t member, const std::string& authKey, Check check) {
    // Whoever never signed in has no session that could have expired.
    Require(member > 0);
    const Members::Session session = check(member, authKey);
    Require(session != Members::Session::Ousted, Errors::kSignedInElsewhere);
    Require(session == Members::Session::Current, Errors::kSessionExpired);
}

// The member whose session the form proves. The request for the player's state is the one that cannot name the
// player yet.
template <class Check>
int64_t RequireMember(const Form& form, Check check) {
    const int64_t member = AsLong(form.Get("m_nMemberSID"));
    RequireCurrentSession(member, form.Get("m_strAuth_key"), check);
    const Text claimed = form.Get("m_nPlayerSID");
    Require(claimed.IsNull() || AsLong(claimed) == member);
    return member;
}

}  // namespace

void RequireSession(World& world, int64_t member, const std::string& authKey) {
    RequireCurrentSession(member, authKey, [&world](int64_t serial, const std::string& key) {
        return world.Accounts().CheckSession(serial, key);
    });
}

std::optional<std::string> Exchange::Screen(const Outside& outside, const World::Occasion& occasion,
                                            const WebRequest& request, const Form& form) {
    try {
        const Handler& handler = RequireHandler(occasion.m_strRequestType, request, outside.m_Config);
        handler.Read(form);
        if (handler.NeedsSession() && outside.m_pSessions) {
            RequireMember(form, [&outside](int64_t member, const std::string& authKey) {
                return Members::CheckSession(*outside.m_pSessions, member, authKey);
            });
        }
    } catch (const Refusal& refusal) {
        return refusal.ToReply(outside.m_Content.String(occasion.m_Language, refusal.ErrorId(), refusal.Arguments()),
                               outside.m_Config.m_strReplySalt);
    } catch (const std::exception&) {
        // Whatever else goes wrong is the turn's to answer, and to log.
    }
    return std::nullopt;
}

std::string Exchange::Answer() {
    KeepChangesSoFar();
    try {
        return Serve();
    } catch (const Refusal& refusal) {
        return Refuse(refusal);
    } catch (const SQLite::Exception&) {
        throw;
    } catch (const std::exception& fault) {
        Log::Error("The server failed to answer {}: {}", m_World.RequestType(), fault.what());
        return Refuse(Refusal("IDS_ERROR_SERVER_FAULT"));
    }
}

std::string Exchange::Serve() {
    const Handler* handler = &RequireHandler(m_World.RequestType(), m_Request, m_World.Config());
    const Handler::Call call = handler->Read(m_Form);
    Player* player = handler->NeedsSession() ? &Authenticate() : nullptr;

    // Nothing ties a form sent without a session to its sender: two byte-identical registrations from two devices
    // are two players, and must not share one account.
    const bool replays = handler->Replays() && player;
    std::optional<Replies> replies;
    Replies::Form sent;
    if (replays) {
        // Without its number, a copy of the form that came once its reply was gone would be carried out again.
        const std::optional<int64_t> sequence = SequenceNumber();
        Require(sequence.has_value());
        replies.emplace(m_World.Storage(), player->Serial());
        sent = {.m_strFingerprint = FormFingerprint(), .m_nSequence = *sequence};
        if (const std::optional<std::string> earlier = replies->Find(sent)) {
            Require(!earlier->empty(), "IDS_ERROR_STALE_REQUEST");
            return *earlier;
        }
    }

    if (player) Greet(*player);
    std::string reply;
    try {
        reply = call(m_World, player);
        m_World.Stored().Save();
    } catch (const Refusal& refusal) {
        if (!replays) throw;
        // A refusal is an answer too. A copy of the form that turns up later, once the player could afford it, must
        // not be carried out behind the player's back.
        reply = Refuse(refusal);
    }
    if (replies) replies->Add(sent, reply);
    return reply;
}

std::optional<int64_t> Exchange::SequenceNumber() const {
    const Text field = m_Form.Get(kSequenceField);
    const std::string& text = field.Str();
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || number < 0) return std::nullopt;
    return number;
}

Player& Exchange::Authenticate() const {
    return m_World.PlayerOf(RequireMember(m_Form, [this](int64_t member, const std::string& authKey) {
        return m_World.Accounts().CheckSession(member, authKey);
    }));
}

// A retry repeats its form byte for byte, while each new request has another sequence number. The forms that carry a
// password, signing in and registering, are never kept, so no password is ever hashed quickly here; a stray field of
// that name in another form is no password, and is hashed with the rest.
std::string Exchange::FormFingerprint() const {
    return Fingerprint(m_World.RequestType() + "?" + m_Request.m_strBody);
}

// What happens to a player with any request. It stands even when the request itself is refused: the client takes
// its tutorial step as saved after any reply.
void Exchange::Greet(Player& player) const {
    Profile& profile = player.Info();
    profile.pl_language = NameOf(m_World.Language());
    if (const Text story = m_Form.Get(kStoryField); !story.IsNull()) {
        profile.pl_story = ToText(std::max(AsInt(profile.pl_story), RequireInt(story, 1, Player::kPastTutorial)));
    }
    player.CatchUp();
    KeepChangesSoFar();
}

void Exchange::KeepChangesSoFar() const {
    m_World.Stored().Save();
    m_World.Storage().Execute("SAVEPOINT kept");
}

std::string Exchange::Refuse(const Refusal& refusal) const {
    m_World.Storage().Execute("ROLLBACK TO kept");
    return refusal.ToReply(m_World.String(refusal.ErrorId(), refusal.Arguments()), m_World.Config().m_strReplySalt);
}

}  // namespace server
