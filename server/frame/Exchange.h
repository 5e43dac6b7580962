#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/frame/Handler.h"
#include "server/http/Form.h"
#include "server/http/WebMessages.h"

namespace SQLite {
class Database;
}

namespace server {

/// One game request on its way from the posted form to the signed reply.
class Exchange {
public:
    Exchange(World& world, const WebRequest& request, const Form& form)
        : m_World(world), m_Request(request), m_Form(form) {}

    /// What may be read of the game outside its turn: the content and the configuration do not change while it is
    /// read, and the sessions are those last committed. Without the sessions, a form's session is left to be checked
    /// later.
    struct Outside {
        Content& m_Content;
        const Configuration& m_Config;
        SQLite::Database* m_pSessions = nullptr;
    };

    /// The signed refusal that the form would get in its turn for what it cannot prove (its type, its size, its
    /// digest, and its session if the sessions are given), or for maintenance; none when it would be carried out. A
    /// form that passes is checked again in its turn, since its session may end before then.
    static std::optional<std::string> Screen(const Outside& outside, const World::Occasion& occasion,
                                             const WebRequest& request, const Form& form);

    /// Never throws for anything a client may send. The transaction is the caller's.
    std::string Answer();

private:
    std::string Serve();
    Player& Authenticate() const;
    std::string FormFingerprint() const;
    /// The transport's number of the form, when it has a sound one.
    std::optional<int64_t> SequenceNumber() const;
    void Greet(Player& player) const;
    std::string Refuse(const Refusal& refusal) const;
    void KeepChangesSoFar() const;

    World& m_World;
    const WebRequest& m_Request;
    const Form& m_Form;
};

/// Refuses unless the key is that of the member's present session.
void RequireSession(World& world, int64_t member, const std::string& authKey);

}  // namespace server
