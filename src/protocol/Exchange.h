#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "protocol/transport/OnLoadComplete.h"
#include "protocol/wire/Reply.h"

/// Hands a refusal to the shell: an OK box, or what the special codes call for.
void ShowServerError(const ReplyError& error, Action onClose = {});

/// Logs a refused request and its reply, credentials masked; as a warning, unless `plain` asks for information.
void LogRefusal(const std::string& requestLogText, const ReplyError& error, const std::string& replyText, bool plain);

/// The part of an Exchange that is the same for every type of reply.
class ExchangeBase {
public:
    enum class Overlay { Shown, None };

protected:
    struct Progress {
        Overlay m_Overlay;
        std::string m_strRequestLogText;
        std::optional<std::string> m_strUnloggedCode;
        std::optional<Ref<Component>> m_hOwner;
        Action m_OnArrival;
        Action m_OnConnectionLost;
        bool m_bPlainLog = false;

        bool IsWanted() const { return !m_hOwner || *m_hOwner; }
        void Depart() const;
        void Arrive() const;
    };

    static void LogMissingReply(bool plain);
    static void LogMissingPayload();
};

/// A request on its way, as `Send` returns it. No reply comes before the next frame, so there is time to chain on
/// whatever this caller does differently from the rest.
template <class Payload>
class Exchange : ExchangeBase {
public:
    using Result = Reply<Payload>;
    using Data = ReplyData<Payload>;
    using DataHandler = std::function<void(const Data&)>;
    using ResultHandler = std::function<void(const Shared<Result>&)>;

    /// `onSuccess` takes the payload, the pointer to it, or nothing; or it is null. One that takes the payload is
    /// skipped for a reply without one, so that nothing stored is overwritten with blanks.
    template <class Handler>
    Exchange(Overlay overlay, std::string requestLogText, Handler onSuccess) {
        m_hState->m_Overlay = overlay;
        m_hState->m_strRequestLogText = std::move(requestLogText);
        if constexpr (!std::is_null_pointer_v<Handler>) m_hState->m_OnSuccess = Adapt(std::move(onSuccess));
    }

    /// Drops the handlers once `owner` is destroyed. The overlay still goes, and a refusal is still shown.
    Exchange While(Ref<Component> owner) { return With(m_hState->m_hOwner, std::move(owner)); }
    /// Runs first, whatever the reply.
    Exchange OnArrival(Action handler) { return With(m_hState->m_OnArrival, std::move(handler)); }
    /// Runs after the failure log, in place of ShowServerError.
    Exchange OnFailure(DataHandler handler) { return With(m_hState->m_OnFailure, std::move(handler)); }
    /// Logs a refusal or an unreadable reply as plain information, for a tool whose log is what it shows.
    Exchange LoggedAsInfo() { return With(m_hState->m_bPlainLog, true); }
    /// Leaves a refusal with this code out of the log.
    Exchange Unlogged(std::string code) { return With(m_hState->m_strUnloggedCode, std::move(code)); }
    /// Runs last, whatever the reply; its argument is empty when there was nothing to read.
    Exchange Finally(ResultHandler handler) { return With(m_hState->m_Finally, std::move(handler)); }
    /// Runs after each attempt that got no reply.
    Exchange OnConnectionLost(Action handler) { return With(m_hState->m_OnConnectionLost, std::move(handler)); }

    /// Raises the overlay and returns the callback to post the request with.
    OnLoadComplete Begin() const {
        m_hState->Depart();
        OnLoadComplete callback = [state = m_hState](const std::string& json) { state->Receive(json); };
        callback.m_OnConnectionLost = [state = m_hState] {
            if (state->IsWanted()) Invoke(state->m_OnConnectionLost);
        };
        return callback;
    }

private:
    struct State : Progress {
        DataHandler m_OnSuccess;
        DataHandler m_OnFailure;
        ResultHandler m_Finally;

        void Receive(const std::string& json) const {
            Arrive();
            const Shared<Result> reply = Result::Parse(json);
            if (!reply) {
                LogMissingReply(m_bPlainLog);
            } else if (!reply->IsSuccess()) {
                Refuse(*reply->DATA, json);
            } else if (IsWanted()) {
                Invoke(m_OnSuccess, *reply->DATA);
            }
            if (IsWanted()) Invoke(m_Finally, reply);
        }

        void Refuse(const Data& failure, const std::string& json) const {
            if (m_strUnloggedCode != failure.ERROR_CODE.Str())
                LogRefusal(m_strRequestLogText, failure, json, m_bPlainLog);
            if (m_OnFailure && IsWanted()) return m_OnFailure(failure);
            ShowServerError(failure);
        }
    };

    template <class Handler>
    static DataHandler Adapt(Handler handler) {
        return [handler = std::move(handler)](const Data& data) mutable {
            if constexpr (std::is_invocable_v<Handler&>) {
                handler();
            } else if (!data.RESULT_DATA) {
                LogMissingPayload();
            } else if constexpr (std::is_invocable_v<Handler&, Payload&>) {
                handler(*data.RESULT_DATA);
            } else {
                handler(data.RESULT_DATA);
            }
        };
    }

    template <class Slot, class Value>
    Exchange With(Slot& slot, Value value) {
        slot = std::move(value);
        return *this;
    }

    std::shared_ptr<State> m_hState = std::make_shared<State>();
};
