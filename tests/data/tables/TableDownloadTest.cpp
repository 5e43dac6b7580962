/*
 * Runs table downloads against a local stub server and checks which version ends up in use, in the
 * cache and in the requests. Marked builds a bundle that can be recognised by the name of ring 1,
 * and Load requests a version and waits for its single outcome. Answers are queued on the server
 * before the load that should use them, so an answer left unused shows that no request was made.
 */
#include "data/Settings.h"
#include "data/tables/TableBundleCache.h"
#include "tests/support/data/StoreTest.h"
#include "tests/support/engine/StubHttpServer.h"

namespace {

using enum TableLoadResult;

class TableDownloadTest : public StoreTest {
protected:
    using Outcome = std::pair<TableLoadResult, std::string>;

    TableDownloadTest() {
        Settings::Instance().m_strServerPath = m_Server.Url();
        Settings::Instance().m_strSystem = "android";
    }

    /// The built-in tables, but with `mark` as the name of ring 1 and as the string "MARK".
    static Shared<TextAssetContainer> Marked(const std::string& mark) {
        // The mark is put into the JSON without escaping, so it must not contain quotes or
        // backslashes.
        const auto texts = TextAssetContainer::ReadBuiltIn();
        texts->m_RingCode = R"([{"im_costume": "1", "im_name_en": ")" + mark + R"("}])";
        texts->m_StringTable_en = R"({"MARK": ")" + mark + R"("})";
        return texts;
    }

    static std::string RingName() { return Session().GetRingCode(1)->im_name(); }

    static Outcome Load(uint32_t version) {
        std::vector<Outcome> outcomes;
        Session().LoadTextAsset(
            version, [&](TableLoadResult result, const Text& error) { outcomes.emplace_back(result, error); });
        FinishHttpRequests();
        // A failed expectation does not leave the function, so at(0) is used: with no outcome it
        // throws instead of reading past the end.
        EXPECT_EQ(outcomes.size(), 1u);
        return outcomes.at(0);
    }

    const Outcome kLoaded{Success, ""};
    StubHttpServer m_Server;
};

TEST_F(TableDownloadTest, TheBuiltInVersionCallsBackFirstAndAsksForNothing) {
    Session().ResetSession();
    // Starts as true so that the test also fails if the callback is not called. The tables are
    // still empty during the callback but filled once LoadTextAsset returns.
    bool builtBeforeCallback = true;
    Session().LoadTextAsset(
        126, [&](TableLoadResult, const Text&) { builtBeforeCallback = !Session().GetHeroCodeList().empty(); });
    EXPECT_FALSE(builtBeforeCallback);
    EXPECT_TRUE(Session().GetRandomHeroCode());
    EXPECT_TRUE(m_Server.Requests().empty());
}

TEST_F(TableDownloadTest, EachNewerVersionIsDownloadedOnce) {
    m_Server.Answer(Marked("first")->ToBundle());
    EXPECT_EQ(Load(127), kLoaded);
    EXPECT_EQ(RingName(), "first");
    EXPECT_EQ(Session().GetString("MARK"), "first");

    // The second answer waits while 127 is loaded again from the cache, which a session reset does
    // not clear. The higher version then fetches it.
    m_Server.Answer(Marked("second")->ToBundle());
    Session().ResetSession();
    EXPECT_EQ(Load(127), kLoaded);
    EXPECT_EQ(RingName(), "first");

    EXPECT_EQ(Load(UINT32_MAX), kLoaded);
    EXPECT_EQ(RingName(), "second");
    ASSERT_EQ(m_Server.Requests().size(), 2u);
    EXPECT_EQ(m_Server.Requests()[1].m_strTarget, "//assetbundle/Android/textasset?v=4294967295");
    // Storing a newer version removes the older one from the cache.
    EXPECT_TRUE(TableBundleCache::Read(UINT32_MAX));
    EXPECT_FALSE(TableBundleCache::Read(127));
}

TEST_F(TableDownloadTest, AVersionFromAnEarlierRunNeedsNoRequest) {
    // Writing to the cache directly stands in for a download made by an earlier run.
    TableBundleCache::Write(127, Marked("cached")->ToBundle());
    EXPECT_EQ(Load(127), kLoaded);
    EXPECT_EQ(RingName(), "cached");
    EXPECT_TRUE(m_Server.Requests().empty());
}

TEST_F(TableDownloadTest, EveryFailureKeepsTheOldTablesAndARetryDownloadsAgain) {
    const std::string builtInName = RingName();
    m_Server.Answer("", 404);
    EXPECT_EQ(Load(127), Outcome(Failed, "NETWORK_ERROR"));
    m_Server.Answer("");
    EXPECT_EQ(Load(127), Outcome(EmptyBundle, "EMPTY_BUNDLE"));
    m_Server.Answer(R"({"HeroCode": "[]"})");
    EXPECT_EQ(Load(127), Outcome(EmptyAsset, "EMPTY_ASSET"));
    m_Server.Answer("<html>");
    EXPECT_EQ(Load(127).first, Failed);

    // Only one asset is broken, once a table and once a string table, while the ring name is
    // valid. If assets were applied one by one, the name "broken" would show up.
    for (const auto asset : {&TextAssetContainer::m_TaticsCode, &TextAssetContainer::m_StringTable_tr}) {
        const auto broken = Marked("broken");
        (*broken).*asset = "[{";
        m_Server.Answer(broken->ToBundle());
        EXPECT_EQ(Load(127).first, Failed);
    }
    EXPECT_EQ(RingName(), builtInName);
    EXPECT_NE(Session().GetTextAssetContainer().m_RingCode, Marked("broken")->m_RingCode);

    // The same version is asked for again. Had one of the failed bundles been cached, this load
    // would not reach the new answer.
    m_Server.Answer(Marked("mended")->ToBundle());
    EXPECT_EQ(Load(127), kLoaded);
    EXPECT_EQ(RingName(), "mended");
}

}  // namespace
