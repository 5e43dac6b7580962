#pragma once

#include <type_traits>

#include "protocol/Exchange.h"
#include "protocol/Server.h"

/// One of the senders of Server, such as `&Server::GameStart`.
template <class Request>
using Sender = void (Server::*)(Request&, OnLoadComplete);

template <class Request, class Handler>
Exchange<typename Request::Payload> StartExchange(ExchangeBase::Overlay overlay, Sender<Request> sender,
                                                  Request request, Handler onSuccess) {
    request.MakeHash();
    Exchange<typename Request::Payload> exchange(overlay, request.ToLogText(), std::move(onSuccess));
    (Server::GetInstance().*sender)(request, exchange.Begin());
    return exchange;
}

/// Sends a request behind the loading overlay. A success goes to `onSuccess`; a refusal is logged and shown.
template <class Request, class Handler = std::nullptr_t>
Exchange<typename Request::Payload> Send(Sender<Request> sender, const Request& request, Handler onSuccess = nullptr) {
    return StartExchange(ExchangeBase::Overlay::Shown, sender, request, std::move(onSuccess));
}

/// The same without the overlay.
template <class Request, class Handler = std::nullptr_t>
Exchange<typename Request::Payload> SendQuietly(Sender<Request> sender, const Request& request,
                                                Handler onSuccess = nullptr) {
    return StartExchange(ExchangeBase::Overlay::None, sender, request, std::move(onSuccess));
}
