/*
 * Declares the state of one request, which curl reaches through raw pointers while the transfer
 * runs. The easy handle stores this object's address and points into its strings, so the object is
 * not copyable and has to stay where it was built.
 */
#pragma once

#include <curl/curl.h>

#include "engine/net/HttpClient.h"
#include "engine/scene/Time.h"

/// One request of the HttpClient on its way.
class HttpTransfer {
public:
    HttpTransfer(CURLM* multi, HttpRequest request, HttpClient::OnResponse onResponse);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    /// Tells the transfer that owns `handle` how it ended.
    static void Finish(CURL* handle, CURLcode result);
    bool IsFinished() const { return m_bFinished; }
    bool WasSentThisFrame() const { return m_nSentFrame == Time::Frame(); }

    void ReportProgress();
    void ReportResponse() const;

private:
    void Configure();
    static size_t Receive(char* bytes, size_t, size_t count, void* self);
    float Progress() const;

    // Borrowed from the client; the easy handle and the header list are owned here.
    CURLM* m_hMulti;
    CURL* m_hEasy = curl_easy_init();
    curl_slist* m_hHeaders = nullptr;
    HttpRequest m_Request;
    HttpResponse m_Response;
    HttpClient::OnResponse m_OnResponse;
    int64_t m_nSentFrame = Time::Frame();
    // Just a larger share is reported, so 0 itself never is.
    float m_fReportedProgress = 0;
    bool m_bFinished = false;
};
