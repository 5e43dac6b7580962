#include "data/tables/TextAssetContainer.h"
#include "server/http/HttpServer.h"
#include "tests/support/server/ServerTest.h"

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

TEST(HttpServerTest, APortInUseIsRefused) {
    const server::HttpServer first(0, nullptr);
    EXPECT_THROW(server::HttpServer(first.Port(), nullptr), std::runtime_error);
}

}  // namespace
