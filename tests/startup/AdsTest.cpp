/*
 * Runs MobileADManager against scripted ad networks and checks which unit it shows, when it pays
 * the reward and when it holds ads back. ScriptedNetworks records loads and shows; it ends no ad
 * by itself, so a test invokes the kept events to play the viewer's part. The fixture sets the
 * player's settings and the shares first, and Start then says which units stay empty before it
 * initialises the manager.
 */
#include <map>
#include <set>

#include "startup/ads/MobileADManager.h"
#include "tests/startup/StartUpTest.h"

namespace {

/// Networks that fill when told to, and note each unit that is loaded or shown.
class ScriptedNetworks : public AdNetworks {
public:
    struct Slot : Ad {
        Slot(ScriptedNetworks& networks, std::string unit, Events events)
            : m_Networks(networks), m_strUnit(std::move(unit)), m_Events(std::move(events)) {}

        void Load() override {
            ++m_Networks.m_hLoads[m_strUnit];
            m_bLoaded = !m_Networks.m_hEmpty.contains(m_strUnit);
            // The result is posted to the scene and not reported from within Load, so the manager
            // gets it on a later frame. The lambda holds copies of the events and the outcome and
            // so does not need the slot to be still there.
            Scene::Instance().Post([events = m_Events, loaded = m_bLoaded] {
                loaded ? Invoke(events.m_OnLoaded) : Invoke(events.m_OnFailed, "No fill");
            });
        }
        bool IsLoaded() const override { return m_bLoaded; }
        void Show() override {
            m_Networks.m_strShown = m_strUnit;
            // The events are kept so that a test can report the reward and the closing in the
            // order it wants.
            m_Networks.m_ShownEvents = m_Events;
        }

        ScriptedNetworks& m_Networks;
        std::string m_strUnit;
        Events m_Events;
        bool m_bLoaded = false;
    };

    std::shared_ptr<Ad> Create(Network, Ad::Format, const std::string& unit, Ad::Events events) override {
        return std::make_shared<Slot>(*this, unit, std::move(events));
    }
    // C has no slot: its readiness is read from m_hEmpty at each call, while a slot looks there
    // only when it loads.
    bool IsReady(const std::string&) const override { return !m_hEmpty.contains("C"); }
    void Show(const std::string&, std::function<void(ShowResult)>) override { m_strShown = "C"; }

    std::set<std::string> m_hEmpty;
    std::map<std::string, int> m_hLoads;
    std::string m_strShown;
    Ad::Events m_ShownEvents;
};

class AdsTest : public StartUpTest {
protected:
    AdsTest() {
        m_Networks.Install();
        Session().PLAYER_SETTING_INFO = Read<CPlayerSetting>(R"({"ps_shop_package1_recv":"-1",
            "ps_shop_package2_recv":"-1","ps_shop_package3_recv":"-1","ps_shop_package4_recv":"-1"})");
        Session().CONFIG_DATA = Read<CConfigInfoResult_Data>(R"({"SECOND_MEDIA":"admob","UNITY_RATIO":"0",
            "FBADS_RATIO":"50","FBINTER_RATIO":"50","ADMOB_INTER_RATIO":"3","MAX_AD_CNT":"10","m_strInterID":"A-inter",
            "m_strAdmobReward":"A","m_strFbReward_High":"B-high","m_strFbReward":"B","m_strFbInter":"B-inter"})");
    }

    static MobileADManager& Ads() { return MobileADManager::Instance(); }

    // The empty units have to be known before InitAllAD, because a load decides its outcome at
    // once. The frames afterwards deliver the posted results.
    void Start(std::set<std::string> empty = {}) {
        m_Networks.m_hEmpty = std::move(empty);
        Ads().InitAllAD();
        RunFrames(3);
    }

    // Reading also clears the name, so a later "" means that nothing was shown since.
    std::string Shown() { return std::exchange(m_Networks.m_strShown, ""); }

    ScriptedNetworks m_Networks;
};

TEST_F(AdsTest, TheSharesChooseTheNetwork) {
    Start({"B-high"});
    // The first draw is held against C's share and the second against B's 50 percent: 0.295 is
    // under 30 percent and gives C, while 0.305 and then 0.505 pass both and give A. If C is drawn
    // but not ready, A takes its place at a share of 99, whereas at 100 nothing is shown.
    const struct {
        const char* shareOfC;
        bool isCReady;
        double firstDraw, secondDraw;
        const char* shown;
    } cases[] = {{"30", true, 0.295, 0, "C"},
                 {"30", true, 0.305, 0.505, "A"},
                 {"100", false, 0, 0, ""},
                 {"0", true, 0, 0.495, "B"},
                 {"99", false, 0, 0, "A"}};
    for (const auto& [shareOfC, isCReady, firstDraw, secondDraw, shown] : cases) {
        Session().CONFIG_DATA->UNITY_RATIO = shareOfC;
        m_Networks.m_hEmpty = isCReady ? std::set<std::string>{} : std::set<std::string>{"C"};
        Random::Game().Script({firstDraw, secondDraw});
        Ads().ShowRewardAds({});
        EXPECT_EQ(Shown(), shown) << shareOfC;
    }
}

TEST_F(AdsTest, OnlyAVideoWatchedToTheEndPaysUnlessThePlayerIsAdFree) {
    Start({"B-high", "B"});
    int rewards = 0;
    // The first round earns the reward and the second only closes the video, so the total has to
    // be 1 after both.
    for (const bool watched : {true, false}) {
        Ads().ShowRewardAds([&] { ++rewards; });
        EXPECT_TRUE(Ads().IsShowPopupAD());
        if (watched) Invoke(m_Networks.m_ShownEvents.m_OnRewarded);
        Invoke(m_Networks.m_ShownEvents.m_OnClosed);
        EXPECT_EQ(rewards, 1);
        EXPECT_FALSE(Ads().IsShowPopupAD());
        EXPECT_EQ(Time::Scale(), 1);
    }

    // One changed package is enough to make the player ad-free. The reward then comes from the
    // call itself, with no event of a video invoked.
    Session().PLAYER_SETTING_INFO->ps_shop_package2_recv = "";
    Ads().ShowRewardAds([&] { ++rewards; });
    EXPECT_EQ(rewards, 2);
}

TEST_F(AdsTest, EveryThirdOpportunityShowsAnInterstitial) {
    Start({"B-inter"});
    // With ADMOB_INTER_RATIO at 3 the first opportunity shows an ad, the next two are skipped and
    // the fourth shows one again.
    for (const char* shown : {"A-inter", "", "", "A-inter"}) {
        Ads().ShowAdmobInter();
        EXPECT_EQ(Shown(), shown);
    }
}

TEST_F(AdsTest, AFailedLoadIsRetriedSixTimes) {
    Start({"A"});
    // These are 500 seconds in steps of a tenth, meant to outlast the waits between retries. The 7
    // loads are the first one and its six retries.
    for (int i = 0; i < 5000; ++i) m_hScene.Tick(0.1f);
    EXPECT_EQ(m_Networks.m_hLoads["A"], 7);
}

TEST_F(AdsTest, TheDailyLimitEndsWithTheDay) {
    Start();
    CVillageData& village = *Session().GetVillageData();
    village.vl_circus_reset_date = ToText(kNow);
    // A count equal to MAX_AD_CNT still passes and 11 is the first to be refused. With false as
    // the argument the count is not held against the player.
    village.vl_circus_reset_cnt = "10";
    EXPECT_TRUE(Ads().IsLoadedRewardAD(true));
    village.vl_circus_reset_cnt = "11";
    EXPECT_FALSE(Ads().IsLoadedRewardAD(true));
    EXPECT_TRUE(Ads().IsLoadedRewardAD(false));
    // The count is still 11, but its date is now a day old, so it no longer applies.
    WallClock::Advance(86400);
    EXPECT_TRUE(Ads().IsLoadedRewardAD(true));
}

}  // namespace
