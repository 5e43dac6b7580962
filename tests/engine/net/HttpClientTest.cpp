/*
 * Sends requests to a stub server, to files and to addresses that are refused, and checks the body
 * or error text that comes back. Answers arrive through callbacks while frames run and not inside
 * Send(), which Fetch() checks before it waits. The rest covers lockstep, where a reply is tied to
 * a frame, and the escaping and host rules of Url.
 */
#include "engine/net/HttpClient.h"

#include <fstream>

#include "engine/net/Url.h"
#include "tests/support/engine/ExpectedErrors.h"
#include "tests/support/engine/SceneTest.h"
#include "tests/support/engine/StubHttpServer.h"

namespace {

class HttpClientTest : public SceneTest {
protected:
    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> result;
        HttpClient::Instance().Send(std::move(request), [&](const HttpResponse& response) { result = response; });
        EXPECT_FALSE(result) << "answered inside the call";
        // The callback writes to a local variable, so the request has to be finished before this
        // returns.
        FinishHttpRequests();
        return result.value();
    }

    StubHttpServer m_Server;
};

TEST_F(HttpClientTest, DownloadsWithProgressAndBoundsTheUnpackedSize) {
    const std::string body(100'000, 'x');
    m_Server.Answer(body);
    float progress = 0;

    EXPECT_EQ(Fetch({.m_strUrl = m_Server.Url(), .m_OnProgress = [&](float share) { progress = share; }}).m_strBody,
              body);
    EXPECT_EQ(progress, 1);
    // The limit is one byte less than the body.
    EXPECT_EQ(Fetch({.m_strUrl = m_Server.Url(), .m_nMaxBytes = 99'999}).m_strError, "The response is too large");
}

TEST_F(HttpClientTest, ReadsFilesAndReportsEveryKindOfFailure) {
    const std::string path = m_hFolder.Path() + "/tables";
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is fetched.
    std::ofstream(path) << "rows";
    m_Server.Answer("gone", 404);

    EXPECT_EQ(Fetch({"file://" + path}).m_strBody, "rows");
    EXPECT_FALSE(Fetch({"file://" + path + ".missing"}).Succeeded());
    EXPECT_EQ(Fetch({m_Server.Url()}).m_strError, "HTTP status 404");
    // The second host merely begins like the loopback address, so comparing its start would not be
    // enough. The scheme counts too: ftp is refused even on this machine.
    for (const char* url : {"http://example.invalid/", "http://127.0.0.1.example.invalid/", "ftp://127.0.0.1/", ""}) {
        EXPECT_EQ(Fetch({url}).m_strError, "Only https is allowed beyond this machine") << url;
    }
}

TEST_F(HttpClientTest, ACallbackThatThrowsCostsNoOtherItsAnswer) {
    const ExpectedErrors errors;
    int answered = 0;
    for (int i = 0; i < 3; ++i) {
        HttpClient::Instance().Send({m_Server.Url()}, [&](const HttpResponse&) {
            if (++answered == 1) throw std::runtime_error("slip");
        });
    }
    EXPECT_EQ(HttpClient::Instance().InFlight(), 3);
    FinishHttpRequests();
    EXPECT_EQ(answered, 3);
}

TEST_F(HttpClientTest, InLockstepEveryReplyTakesExactlyOneFrame) {
    int answered = 0;
    const auto ask = [&] { HttpClient::Instance().Send({m_Server.Url()}, [&](const HttpResponse&) { ++answered; }); };
    HttpClient::SetLockstep(true);
    ask();
    // This request starts within the tick that answers the first one, yet must wait for the next:
    // the count is 1 after one tick and 2 after two.
    Scene::Instance().Post(ask);  // early in the frame, before the client's own update

    Scene::Instance().Tick(0);
    EXPECT_EQ(answered, 1);
    Scene::Instance().Tick(0);
    EXPECT_EQ(answered, 2);
    // The setting is static and would carry over into later tests.
    HttpClient::SetLockstep(false);
}

TEST(Url, EscapesAsAFormDoes) {
    EXPECT_EQ(Url::Escape("a b+/=&\xC3\xA9_1"), "a+b%2B%2F%3D%26%C3%A9_1");
    EXPECT_EQ(Url::Unescape("a+b%2b%C3%A9"), "a b+\xC3\xA9");
}

TEST(Url, FindsTheRealHost) {
    EXPECT_EQ(Url::Host("HTTPS://Web.Ours.example:8443/page?x=1"), "web.ours.example");
    // What stands before the @ is user information and not the host.
    EXPECT_EQ(Url::Host("https://ours.example@theirs.example/ours.example"), "theirs.example");
    // Some programs read a backslash as a slash and others do not, so they would disagree on the
    // host; the result is empty instead.
    EXPECT_EQ(Url::Host("https://theirs.example\\@ours.example/"), "");
    EXPECT_EQ(Url::Host("SHOP"), "");
}

}  // namespace
