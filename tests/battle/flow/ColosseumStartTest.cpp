/*
 * Claims a Colosseum reward through two different calls and checks whether the reward message
 * appears. A round opens the window on one reply, swaps in another, claims, and reads the message
 * box. Box and window are closed again so that the next round starts without them.
 */
#include "battle/flow/start/ColosseumStartWindow.h"
#include "engine/widgets/Label.h"
#include "shell/GetString.h"
#include "shell/message/MessageBox.h"
#include "tests/battle/flow/BattleFlowTest.h"

namespace {

struct ColosseumStartTest : BattleFlowTest {
    static ColosseumStartWindow& Window() { return *Root().m_ColsseumStartWindow; }

    static bool MessageReads(const std::string& text) {
        if (!Root().m_MessageBox.IsVisible()) return false;
        const auto labels = Root().m_MessageBox.Root().GetComponentsInChildren<Label>();
        return std::ranges::any_of(labels, [&](const Ref<Label>& label) { return label->GetText() == text; });
    }

    // Frames and requests take turns, because a finished reply may need a frame to act and may
    // lead to another request.
    void Settle() {
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames(1);
            FinishHttpRequests();
        }
    }
};

// The server may pay a reward without sending the standing again; the player still hears of it.
TEST_F(ColosseumStartTest, ATakenRewardIsAnnouncedWithOrWithoutTheStanding) {
    const std::string standing =
        R"("COLOSSEUM_DATA":{"MY_RANK":{"cs_rank":"3","cs_cnt":"5","cs_point":"40","is_recv":"1","cs_cnt_buy":"0","cs_max_rank":"3"}})";
    const std::string reward = R"("REWARD_POINT":"150","REWARD_RANK":"3","REWARD_COIN":"1200")";
    const std::string announced = GetString("MSG_COLOSSEUM_REWARD", "3", "150", Util::ToNumber(1200));
    struct Case {
        std::string reply;
        bool bestRank;
        bool isAnnounced;
    };
    // The first two rounds claim the ordinary reward, with and without the standing. The third
    // claims the best-rank reward, where this text must not appear although the reply is the same
    // as in the first.
    for (const auto& [reply, bestRank, isAnnounced] :
         {Case{standing + "," + reward, false, true}, Case{reward, false, true},
          Case{standing + "," + reward, true, false}}) {
        SCOPED_TRACE(reply);
        AnswerSuccess("{" + standing + "}");
        Window().ShowColsseumStartWindow({}, false);
        Settle();
        // No message may be up yet, or the check after the claim could read an old one.
        ASSERT_FALSE(Root().m_MessageBox.IsVisible());

        AnswerSuccess("{" + reply + "}");
        bestRank ? Window().OnRecvRewardMaxRank({}) : Window().OnRecvReward();
        Settle();
        EXPECT_EQ(MessageReads(announced), isAnnounced);
        if (Root().m_MessageBox.IsVisible()) Root().m_MessageBox->OnCloseWindow();
        Window().OnCloseWindow();
        Settle();
    }
}

}  // namespace
