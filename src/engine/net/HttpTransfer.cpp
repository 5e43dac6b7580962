/*
 * Takes one request through a curl easy handle, from set-up to clean-up. The constructor refuses
 * the address or adds the configured handle to the client's multi handle. Curl then feeds the body
 * to Receive, and the client hands the outcome to Finish, which finds the object through the
 * handle's private pointer. Results stay stored until the client asks for a report.
 */
#include "engine/net/HttpTransfer.h"

#include <utility>

#include "engine/net/Url.h"

namespace {

constexpr long kFirstErrorStatus = 300;  // a redirect that was not followed is no answer either
constexpr long kMaxRedirects = 5;

// Plain http is accepted for this machine only, and a file address only without a form to post.
bool IsAllowed(const HttpRequest& request) {
    const std::string scheme = Url::Scheme(request.m_strUrl);
    if (scheme == "http") return Url::IsLoopback(request.m_strUrl);
    if (scheme == "file") return !request.m_strForm;
    return scheme == "https";
}

}  // namespace

HttpTransfer::HttpTransfer(CURLM* multi, HttpRequest request, HttpClient::OnResponse onResponse)
    : m_hMulti(multi), m_Request(std::move(request)), m_OnResponse(std::move(onResponse)) {
    // A refused request is finished from the start and never joins the multi handle, so the client
    // reports it like any other that has ended.
    if (!IsAllowed(m_Request)) {
        m_Response.m_strError = "Only https is allowed beyond this machine";
        m_bFinished = true;
        return;
    }
    Configure();
    curl_multi_add_handle(m_hMulti, m_hEasy);
}

HttpTransfer::~HttpTransfer() {
    // The handle leaves the multi handle before it is cleaned up, and the header list goes last
    // because curl uses it without copying. For a refused request, which was never added, the
    // removal does nothing.
    curl_multi_remove_handle(m_hMulti, m_hEasy);
    curl_easy_cleanup(m_hEasy);
    curl_slist_free_all(m_hHeaders);
}

void HttpTransfer::Configure() {
    m_hHeaders = curl_slist_append(nullptr, "Expect:");  // no 100-continue handshake
    curl_easy_setopt(m_hEasy, CURLOPT_URL, m_Request.m_strUrl.c_str());
    curl_easy_setopt(m_hEasy, CURLOPT_HTTPHEADER, m_hHeaders);
    curl_easy_setopt(m_hEasy, CURLOPT_ACCEPT_ENCODING, "gzip");
    curl_easy_setopt(m_hEasy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_hEasy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(m_hEasy, CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
    curl_easy_setopt(m_hEasy, CURLOPT_WRITEDATA, this);
    if (!m_Request.m_strUserAgent.empty()) {
        curl_easy_setopt(m_hEasy, CURLOPT_USERAGENT, m_Request.m_strUserAgent.c_str());
    }

    if (m_Request.m_strForm) {
        // Makes the request a POST. Curl keeps this pointer instead of copying the text, so
        // m_Request must stay unchanged until the transfer is over.
        curl_easy_setopt(m_hEasy, CURLOPT_POSTFIELDS, m_Request.m_strForm->c_str());
    } else {
        curl_easy_setopt(m_hEasy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_hEasy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(m_hEasy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }

    // The local server keeps a signed-in player's connection open for their next request, which then need not queue
    // to be let in behind whatever else is connecting to it.
    if (Url::IsLoopback(m_Request.m_strUrl)) curl_easy_setopt(m_hEasy, CURLOPT_NOPROXY, "*");
}

size_t HttpTransfer::Receive(char* bytes, size_t, size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    HttpResponse& response = transfer.m_Response;
    // With a limit of 100 and 90 bytes held, a chunk of 20 is refused and the body stays at 90,
    // while a chunk of 10 still fits. The returned error makes curl abort the transfer.
    if (response.m_strBody.size() + count > transfer.m_Request.m_nMaxBytes) {
        response.m_strError = "The response is too large";
        return CURL_WRITEFUNC_ERROR;
    }
    response.m_strBody.append(bytes, count);
    return count;
}

void HttpTransfer::Finish(CURL* handle, CURLcode result) {
    HttpTransfer* transfer = nullptr;
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);

    transfer->m_bFinished = true;
    HttpResponse& response = transfer->m_Response;
    response.m_nStatus = static_cast<int>(status);
    // An error set by Receive says more than the general write error that curl reports for it, so
    // it is kept.
    if (!response.Succeeded()) return;
    if (result != CURLE_OK) {
        response.m_strError = curl_easy_strerror(result);
    } else if (status >= kFirstErrorStatus) {
        // An unfollowed redirect ends up here, for instance as "HTTP status 302". A file address
        // has status 0 and passes.
        response.m_strError = "HTTP status " + std::to_string(status);
    }
}

float HttpTransfer::Progress() const {
    if (m_bFinished) return m_Response.Succeeded() ? 1 : 0;
    curl_off_t received = 0;
    curl_off_t expected = 0;
    curl_easy_getinfo(m_hEasy, CURLINFO_SIZE_DOWNLOAD_T, &received);
    curl_easy_getinfo(m_hEasy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    // 50 of 200 bytes give 0.25. Without a known length the share stays 0 until a successful end
    // makes it 1.
    return expected > 0 ? static_cast<float>(received) / static_cast<float>(expected) : 0;
}

void HttpTransfer::ReportProgress() {
    if (const float progress = Progress(); m_Request.m_OnProgress && progress > m_fReportedProgress) {
        m_fReportedProgress = progress;
        m_Request.m_OnProgress(progress);
    }
}

void HttpTransfer::ReportResponse() const {
    if (m_OnResponse) m_OnResponse(m_Response);
}
