/*
 * Throws four exceptions, one to a frame, and checks that three reports reach the server and that
 * the last carries the log trace without the password.
 */
#include "startup/support/CrashReport.h"

#include "engine/net/Url.h"
#include "tests/startup/StartUpTest.h"
#include "tests/support/engine/ExpectedErrors.h"

using CrashReportTest = StartUpTest;

TEST_F(CrashReportTest, TheFirstThreeExceptionsAreSentWithTheLastTrace) {
    CrashReport::Instance();
    Session().MEMBER_DATA->mb_sid = "";
    const ExpectedErrors errors;
    for (int i = 1; i <= 4; ++i) {
        Log::Warning("Step {}", i);
        Shielded([] { throw std::runtime_error(R"(bad {"m_strPassword":"hunter2"})"); });
        RunFrames(1);
        FinishHttpRequests();
    }

    EXPECT_EQ(m_Server.Requests().size(), 3u);
    const std::string form = Url::Unescape(LastForm());
    EXPECT_TRUE(form.starts_with("m_nMemberSID=0&")) << form;
    EXPECT_NE(form.find("[ANDROID]\n[Exception] "), std::string::npos);
    // The fourth exception sends nothing, so the last form is the third's and names Step 3, not
    // Step 4.
    EXPECT_NE(form.find("Last Trace : Step 3"), std::string::npos);
    EXPECT_EQ(form.find("hunter2"), std::string::npos);
}
