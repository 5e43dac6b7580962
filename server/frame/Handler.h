#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "server/frame/Fields.h"
#include "server/frame/Refusal.h"
#include "server/http/Form.h"
#include "server/player/Player.h"

namespace server {

/// What becomes of a form that was answered before, whether with success or with a refusal.
enum class Retry {
    Replay,       // it gets the same reply and is not carried out again
    AnswerAfresh  // for requests that may safely be repeated, and for replies that hold a secret
};

/// Makes a function the answer to its request type: `const Handler kBake(&Bake);`. A function of a `Player` is reached
/// only with that player's auth key; a function of the `World` is open to anyone.
class Handler {
public:
    /// A request that has been read and found intact; running it gives the signed reply.
    using Call = std::function<std::string(World&, Player*)>;

    template <class Caller, class Request>
    explicit Handler(typename Request::Payload (*answer)(Caller&, const Request&), Retry retry = Retry::Replay)
        : m_bNeedsSession(std::is_same_v<Caller, Player>), m_Retry(retry) {
        m_Read = [answer](const Form& form) -> Call {
            const Request request = Request::FromForm([&form](std::string_view name) { return form.Get(name); });
            Require(request.HasValidHash());
            return [answer, request](World& world, Player* player) {
                const auto payload = Hold(answer(Pick<Caller>(world, player), request));
                return Reply<typename Request::Payload>::Success(payload).Signed(world.Config().m_strReplySalt);
            };
        };
        Register(Request::kType.m_strTag);
    }
    Handler(const Handler&) = delete;

    /// Null for a type that no feature answers.
    static const Handler* Find(std::string_view type);

    bool NeedsSession() const { return m_bNeedsSession; }
    bool Replays() const { return m_Retry == Retry::Replay; }
    /// Refuses a form whose digest is wrong.
    Call Read(const Form& form) const { return m_Read(form); }

private:
    template <class Caller>
    static Caller& Pick(World& world, Player* player) {
        if constexpr (std::is_same_v<Caller, Player>) {
            return *player;
        } else {
            return world;
        }
    }

    template <class Payload>
    static Shared<Payload> Hold(Payload payload) {
        return MakeShared<Payload>(std::move(payload));
    }
    static Text Hold(Text payload) { return payload; }

    void Register(std::string_view type) const;

    bool m_bNeedsSession;
    Retry m_Retry;
    std::function<Call(const Form&)> m_Read;
};

}  // namespace server
