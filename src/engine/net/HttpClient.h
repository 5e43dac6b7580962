#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/net/HttpMessages.h"
#include "engine/scene/Component.h"

class HttpTransfer;

/// Carries any number of requests at once, a little further each frame, without ever blocking one.
/// Certificates are verified, gzip is unpacked, and there is no time-out.
class HttpClient : public Component {
public:
    using OnResponse = std::function<void(const HttpResponse&)>;

    static HttpClient& Instance();

    /// For whoever drives frames by a virtual clock: `Send` sleeps until a server on this machine has answered.
    /// Requests then reach it one by one, and each calls back in the next frame, however busy the machine is.
    static void SetLockstep(bool lockstep);

    HttpClient();
    ~HttpClient() override;

    /// `onResponse` runs once, in a later frame: never inside this call, even for an address that is refused.
    void Send(HttpRequest request, OnResponse onResponse);

    /// How many requests have not called back yet.
    int InFlight() const { return static_cast<int>(m_hTransfers.size()); }

    /// Sleeps until the network has news, for whoever drives frames faster than real time. Calls nothing back.
    void Wait(int maxMilliseconds);

protected:
    void Update() override;

private:
    void Advance();
    void WaitFor(const HttpTransfer& transfer);

    void* m_hMulti;
    std::vector<std::shared_ptr<HttpTransfer>> m_hTransfers;
};
