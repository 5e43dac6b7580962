#include "engine/net/HttpClient.h"

#include <algorithm>

#include "engine/net/HttpTransfer.h"
#include "engine/scene/Scene.h"

HttpClient& HttpClient::Instance() {
    return Scene::Service<HttpClient>();
}

HttpClient::HttpClient() {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    m_hMulti = curl_multi_init();
}

HttpClient::~HttpClient() {
    m_hTransfers.clear();
    curl_multi_cleanup(m_hMulti);
}

void HttpClient::Send(HttpRequest request, OnResponse onResponse) {
    m_hTransfers.push_back(std::make_shared<HttpTransfer>(m_hMulti, std::move(request), std::move(onResponse)));
    Advance();  // sets off now rather than a frame later
}

void HttpClient::Wait(int maxMilliseconds) {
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
        Shielded([&] { transfer->ReportProgress(); });
        if (!transfer->IsFinished()) continue;
        std::erase(m_hTransfers, transfer);
        Shielded([&] { transfer->ReportResponse(); });
    }
}
