/*
 * Runs an HTTP server on a thread of its own, while the test's thread sets the answer and reads
 * what arrived. One lock guards the answer, the flags and the list of requests that both sides
 * use. Each request is stored first and answered second, so a request to a hushed server still
 * shows up in Requests.
 */
#include "tests/support/engine/StubHttpServer.h"

#include <httplib.h>

#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"

StubHttpServer::StubHttpServer() : m_hServer(std::make_unique<httplib::Server>()) {
    const auto respond = [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(m_Lock);
        m_Requests.push_back({request.target, {request.headers.begin(), request.headers.end()}, request.body});
        // Waiting gives up the lock, so Answer, Hush and Requests still work while a request hangs
        // here. The answer is read after the wait.
        m_hWoken.wait(lock, [this] { return !m_bHushed || m_bStopping; });
        response.status = m_nStatus;
        response.set_content(m_strBody, "application/json");
    };
    // Each request on a connection of its own, so that no client's idle connection holds up the stop.
    m_hServer->set_keep_alive_max_count(1);
    m_hServer->Get(".*", respond);
    m_hServer->Post(".*", respond);
    m_nPort = m_hServer->bind_to_any_port("127.0.0.1");
    if (m_nPort < 0) throw std::runtime_error("cannot listen on the loopback address");

    m_Thread = std::thread([this] { m_hServer->listen_after_bind(); });
    // A stop that comes before the start would be lost.
    while (!m_hServer->is_running()) std::this_thread::yield();
}

// The order matters: the flag wakes the hushed handlers, which would otherwise never return, and
// the join would then wait for them for ever.
StubHttpServer::~StubHttpServer() {
    {
        const std::lock_guard lock(m_Lock);
        m_bStopping = true;
    }
    m_hWoken.notify_all();
    m_hServer->stop();
    m_Thread.join();
}

std::string StubHttpServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(m_nPort) + "/";
}

void StubHttpServer::Answer(std::string body, int status) {
    const std::lock_guard lock(m_Lock);
    m_strBody = std::move(body);
    m_nStatus = status;
}

void StubHttpServer::Hush() {
    const std::lock_guard lock(m_Lock);
    m_bHushed = true;
}

std::vector<StubHttpServer::Received> StubHttpServer::Requests() const {
    const std::lock_guard lock(m_Lock);
    return m_Requests;
}

void FinishHttpRequests() {
    constexpr int kWaitMilliseconds = 20;
    // There is no time limit: the loop goes on for as long as a request stays in flight.
    while (HttpClient::Instance().InFlight() > 0) {
        HttpClient::Instance().Wait(kWaitMilliseconds);
        Scene::Instance().Tick(0);
    }
}
