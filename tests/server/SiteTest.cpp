#include "data/tables/TextAssetContainer.h"
#include "server/http/HttpServer.h"
#include "tests/support/server/ServerTest.h"
#include "tests/support/server/SlowClient.h"

#include <chrono>

using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

using SiteTest = ServerTest;

TEST_F(SiteTest, EveryLinkOfTheGameLeadsToAPage) {
    const std::pair<std::string, std::string> links[] = {
        {"term_kestrane.dev?page=term_en", "Terms"},
        {"term_kestrane.dev?page=priv", "Privacy"},
        {"gateway.dev?page=updatehelp&session=a%2Bb", "Updating"},
        {"gateway.dev?page=daily", "Community"},
        {"gateway.dev?page=code", "WELCOME"},
        {"/service/community_redirect.en", "Community"},
        {"?cpid=x&playername=%3Cscript%3E", "Help"},
        {"tobble_promotion.dev?lang=English", "./play"},
        {"invite/?s=1&m=C4C", "F1C4C"},
    };
    for (const auto& [link, content] : links) EXPECT_THAT(m_Client.Get(link).m_strBody, HasSubstr(content)) << link;
    for (const char* link :
         {"gateway.dev?page=nothing", "invite/?s=%3Cb%3E&m=C4C", "../settings.json", "protocol/?type=config"}) {
        EXPECT_EQ(m_Client.Get(link).m_nStatus, 404) << link;
    }
}

TEST_F(SiteTest, TheTableBundleIsOneThatTheClientReads) {
    const auto bundle = TextAssetContainer::FromBundle(m_Client.Get("/assetbundle/Android/textasset?v=127").m_strBody);
    EXPECT_THAT(bundle->m_HeroCode, HasSubstr("Rowan"));
    m_Server.Configure([](server::Configuration& config) { config.m_strTableBundle = "broken"; });
    EXPECT_EQ(m_Client.Get("/assetbundle/IOS/textasset?v=128").m_strBody, "broken");
}

// The bundle is sent whole, whatever range the request names: parts would cost the server a copy of the bundle for
// each part named, and the game asks for none.
TEST_F(SiteTest, TheTableBundleIsSentWholeWhateverRangeIsAskedFor) {
    const std::string bundle(1000, 'b');
    m_Server.Configure([&](server::Configuration& config) { config.m_strTableBundle = bundle; });
    std::string parts = "bytes=0-";
    for (int part = 1; part < 1200; ++part) parts += ",0-";
    for (const std::string& range : {std::string("bytes=0-9"), std::string("bytes=-10"), parts}) {
        const std::string request =
            "GET /assetbundle/Android/textasset?v=1 HTTP/1.1\r\nHost: 127.0.0.1\r\nRange: " + range + "\r\n\r\n";
        SlowClient client(m_Server.Port(), request, request.size());
        ASSERT_TRUE(client.ReadToEnd(2s)) << range.size();
        EXPECT_EQ(client.Answer().substr(0, 12), "HTTP/1.1 200") << range.size();
        EXPECT_TRUE(client.Answer().ends_with("\r\n\r\n" + bundle)) << range.size();
    }
}

// The bundle, the banners, the plain pages and the summon odds need nothing of the game's state, so each is sent while
// a request holds the game's turn, and just as it is sent when the game is idle.
TEST_F(SiteTest, WhatNeedsNoGameIsSentWhileTheGameIsBusy) {
    const std::pair<std::string, std::string> addresses[] = {
        {"assetbundle/Android/textasset?v=127", "Rowan"},
        {"banners/SUMMON?v=1", "PNG"},
        {"term_kestrane.dev?page=term_en", "Terms"},
        {"gateway.dev?page=heroratio", "<td>Rowan</td>"},
    };
    for (const auto& [address, content] : addresses) {
        const TestClient::Answer idle = m_Client.Get(address);
        TestClient::Answer answer;
        EXPECT_TRUE(DoneWhileTheGameIsBusy([&] { answer = m_Client.Get(address); })) << address;
        EXPECT_THAT(answer.m_strBody, HasSubstr(content)) << address;
        EXPECT_EQ(answer.m_strBody, idle.m_strBody) << address;
    }
    EXPECT_EQ(m_Client.Get("assetbundle/IOS/textasset?v=127").m_strBody,
              m_Client.Get("assetbundle/Android/textasset?v=127").m_strBody);
}

TEST(HttpServerTest, APortInUseIsRefused) {
    const server::HttpServer first(0, nullptr);
    EXPECT_THROW(server::HttpServer(first.Port(), nullptr), std::runtime_error);
}

}  // namespace
