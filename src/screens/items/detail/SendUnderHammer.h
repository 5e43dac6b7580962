#pragma once

#include <memory>

#include "protocol/Send.h"
#include "shell/MainScene.h"

/// As `Send`, but behind the enchant hammer, which strikes `anvil` at least three times before the reply is acted on.
template <class Request, class Handler>
void SendUnderHammer(Sender<Request> sender, const Request& request, Node& anvil, Handler onSuccess) {
    struct Suspense {
        Action outcome;
        bool answered = false;
        bool hammering = true;

        void Reveal() {
            if (!answered) return;
            MainScene::Instance().ShowEnchantLoading(false);
            Invoke(std::exchange(outcome, {}));
        }
    };
    const auto suspense = std::make_shared<Suspense>();

    MainScene::Instance().SetEnchantLoadingPosition(anvil);
    MainScene::Instance().ShowEnchantLoading(true, [suspense] { suspense->Reveal(); });
    SendQuietly(sender, request,
                [suspense, onSuccess](const typename Request::Payload& reply) {
                    suspense->outcome = [onSuccess, reply] { onSuccess(reply); };
                })
        .OnFailure([suspense](const ReplyError& error) { suspense->outcome = [error] { ShowServerError(error); }; })
        // The retry box takes the hammer away, and no further strike would come to reveal the reply.
        .OnConnectionLost([suspense] { suspense->hammering = false; })
        .Finally([suspense](const auto&) {
            suspense->answered = true;
            if (!suspense->hammering || !MainScene::Instance().IsLoadingSplash()) suspense->Reveal();
        })
        .While(anvil.GetComponentInParents<Component>());
}
