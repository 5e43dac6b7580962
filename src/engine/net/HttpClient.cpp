/*
 * Drives all requests through one curl multi handle. Send queues a transfer and starts it, Advance
 * lets curl work and marks what has ended, and Update alone reports to the callers. The lockstep
 * flag is shared by the whole process and makes Send wait for servers on this machine.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <chrono>

#include "engine/net/HttpTransfer.h"
#include "engine/net/Url.h"
#include "engine/scene/Scene.h"

namespace {

// Only a server that hangs takes this long.
constexpr std::chrono::seconds kLockstepPatience{60};
constexpr int kLockstepPollMilliseconds = 100;

bool inLockstep = false;

}  // namespace

HttpClient& HttpClient::Instance() {
    return Scene::Service<HttpClient>();
}

void HttpClient::SetLockstep(bool lockstep) {
    inLockstep = lockstep;
}

HttpClient::HttpClient() {
    // The static makes curl's global set-up run once, before the first multi handle exists.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    m_hMulti = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Transfers take themselves off the multi handle when destroyed, so they have to go before it
    // does.
    m_hTransfers.clear();
    curl_multi_cleanup(m_hMulti);
}

void HttpClient::Send(HttpRequest request, OnResponse onResponse) {
    const bool waits = inLockstep && Url::IsLoopback(request.m_strUrl);
    m_hTransfers.push_back(std::make_shared<HttpTransfer>(m_hMulti, std::move(request), std::move(onResponse)));
    Advance();  // sets off now rather than a frame later
    // Advance runs no caller's callback, so the last entry is still the transfer added above.
    if (waits) WaitFor(*m_hTransfers.back());
}

void HttpClient::WaitFor(const HttpTransfer& transfer) {
    const auto deadline = std::chrono::steady_clock::now() + kLockstepPatience;
    while (!transfer.IsFinished() && std::chrono::steady_clock::now() < deadline) {
        curl_multi_poll(m_hMulti, nullptr, 0, kLockstepPollMilliseconds, nullptr);
        Advance();
    }
}

void HttpClient::Wait(int maxMilliseconds) {
    // A finished transfer is waiting for Update to report it, and sleeping would hold that up.
    if (m_hTransfers.empty() || std::ranges::any_of(m_hTransfers, &HttpTransfer::IsFinished)) return;
    curl_multi_poll(m_hMulti, nullptr, 0, maxMilliseconds, nullptr);
    Advance();
}

void HttpClient::Advance() {
    int remaining = 0;
    curl_multi_perform(m_hMulti, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(m_hMulti, &remaining)) {
        if (message->msg == CURLMSG_DONE) HttpTransfer::Finish(message->easy_handle, message->data.result);
    }
}

void HttpClient::Update() {
    if (m_hTransfers.empty()) return;
    Advance();

    // Callbacks send further requests, so walk a copy.
    for (const std::shared_ptr<HttpTransfer>& transfer : std::vector(m_hTransfers)) {
        // Even a request that has already finished waits for a later frame.
        if (transfer->WasSentThisFrame()) continue;
        Shielded([&] { transfer->ReportProgress(); });
        if (!transfer->IsFinished()) continue;
        // Leaves the list before its callback runs, so InFlight no longer counts it there. The
        // copied list keeps it alive.
        std::erase(m_hTransfers, transfer);
        Shielded([&] { transfer->ReportResponse(); });
    }
}
