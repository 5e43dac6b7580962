/*
 * Follows a purchase from the host's answer through the charge sent to the server to its end:
 * consumed, kept for a retry, or reported as failed. Most tests hand the bridge an answer and then
 * look at the last form, the message box, the log and what the host was asked. The desktop tests
 * put a real DesktopHost in place of the silent one and press a button in its sheet. The server's
 * answer has to be set before the purchase, since paying also finishes the request.
 */
#include "engine/ui/Button.h"
#include "host/DesktopHost.h"
#include "host/HostSheet.h"
#include "startup/purchase/Purchases.h"
#include "tests/startup/StartUpTest.h"
#include "tests/support/engine/ExpectedErrors.h"

namespace {

class PurchaseTest : public StartUpTest {
protected:
    static void Pay(const std::string& product) {
        StartIAPResult answer;
        answer.m_strSKU = product;
        answer.m_strBillingInfo = Json::Write(
            BillingInfo{.m_strItem = product, .m_strReceipt = "secret-receipt", .m_strSignature = "secret-signature"});
        AnswerFromHost(answer);
        FinishHttpRequests();
    }

    // Take empties the host's list, so each call tells only of commands since the one before. A
    // test can therefore see first that nothing was consumed and later that something was.
    bool WasConsumed() { return !m_Host.Take<SimpleCommandInterface>().empty(); }

    /// Starts the desktop's host anew, as a new run of the game would.
    void StartHost() { Add<DesktopHost>().Connect(); }

    void BuyAtTheSheet(const std::string& product) {
        StartIAPInterface request;
        request.m_strSKU = request.m_strSKU_Alias = product;
        Bridge().StartIAP(request, Purchases::m_hPurchaseResultEvent);
        // The last button found in the sheet is pressed, so the outcome depends on the order in
        // which the sheet builds its buttons.
        m_hScene.Root()
            .GetComponentInChildren<HostSheet>()
            ->GetNode()
            .GetComponentsInChildren<Button>()
            .back()
            ->Click();
        Settle();
    }

    void Restore() {
        Bridge().SimpleCommand({"CHECK_PURCHASE"});
        Settle();
    }

    // Frames run first, so that an answer which needs a frame can lead to a request, and only then
    // are the requests finished.
    void Settle() {
        RunFrames(3);
        FinishHttpRequests();
    }
};

TEST_F(PurchaseTest, AnAcceptedReceiptIsConsumedAndItsGoodsApplied) {
    AnswerSuccess(R"({"PLAYER_SETTING_INFO":{"ps_adfree":"1"}})");
    Pay("tobble.package.5");
    EXPECT_NE(LastForm().find("m_strReceipt=secret-receipt"), std::string::npos);
    EXPECT_TRUE(WasConsumed());
    // The reply above holds no skin, so this value does not come from the server.
    EXPECT_EQ(Session().PLAYER_INFO->pl_tobble_skin, "1");
    EXPECT_EQ(Session().PLAYER_SETTING_INFO->ps_adfree, "1");
    EXPECT_TRUE(BoxShows("Thank you"));
    EXPECT_FALSE(Root().IsLoadingSplash());
}

TEST_F(PurchaseTest, ARefusedReceiptIsKeptAndRetriedUnlessSoldOut) {
    AnswerFailure("BUSY");
    Pay("pack");
    // Pay brings the first refusal and each OK another. The first six boxes have no Cancel; the
    // sixth OK brings the seventh box, which does.
    for (int retry = 0; retry < 6; ++retry) {
        EXPECT_TRUE(BoxShows("BUSY"));
        EXPECT_FALSE(BoxShows("Cancel"));
        Root().m_MessageBox->OnOK();
        FinishHttpRequests();
    }
    EXPECT_TRUE(BoxShows("Cancel"));
    EXPECT_FALSE(WasConsumed());
    EXPECT_FALSE(WasLogged("secret-"));

    AnswerFailure("IDS_ERROR_SOLD_OUT");
    Root().m_MessageBox->OnOK();
    FinishHttpRequests();
    // Sold out is the refusal that ends the matter: the purchase is consumed and no box asks for
    // another try.
    EXPECT_TRUE(WasConsumed());
    EXPECT_FALSE(Root().m_MessageBox.IsVisible());
}

TEST_F(PurchaseTest, ALostChargeLeavesTheRetryBoxWithinReach) {
    m_Server.Answer("", 500);
    Pay("pack");
    EXPECT_TRUE(Root().m_MessageBox.IsVisible());
    EXPECT_FALSE(Root().IsLoadingSplash());
}

TEST_F(PurchaseTest, OneStoreAnswersBecomeReceiptsAndErrors) {
    // The first row has no OneStore name and the second maps "0910" to "pack". The first is there
    // to be matched by mistake when an answer names no product.
    Session().PAYMENT_ITEM_LIST = ReadList<CPaymentItem>(
        R"([{"pi_package_name":"google-only"},{"pi_package_name":"pack","pi_package_name_one":"0910"}])");
    Bridge().PaymentResponse(R"({"identifier":"secret-signature",
        "result":{"code":"0000","txid":"T1","receipt":"secret-receipt","product":[{"id":"0910"}]}})");
    FinishHttpRequests();
    for (const char* field : {"m_strItemID=pack&", "m_strSignature=secret-signature", "m_nPayType=3", "Payload=T1"}) {
        EXPECT_NE(LastForm().find(field), std::string::npos) << field;
    }
    EXPECT_TRUE(WasLogged("Billing: "));
    EXPECT_FALSE(WasLogged("secret-"));

    // An answer that names no product is not charged as the product that OneStore does not list.
    Bridge().PaymentResponse(R"({"result":{"code":"0","txid":"T2","receipt":"secret-receipt"}})");
    FinishHttpRequests();
    EXPECT_NE(LastForm().find("m_strItemID=&"), std::string::npos) << LastForm();

    const ExpectedErrors errors;
    // An answer that is not JSON still ends the purchase, as a failed one.
    Bridge().PaymentResponse("<html>");
    EXPECT_TRUE(errors.Contain("is not JSON"));
    EXPECT_TRUE(errors.Contain("-1/"));
    Bridge().PaymentResponse(R"({"result":{"code":"9001","message":"Card declined"}})");
    EXPECT_TRUE(BoxShows("Card declined"));

    // A receipt that cannot be read is not charged for, and no slip.
    const size_t sent = m_Server.Requests().size();
    Bridge().OnExternalInterface(R"({"m_strFunction":"OnStartIAPResult","m_strBillingInfo":"<html>"})");
    FinishHttpRequests();
    EXPECT_TRUE(errors.Contain("does not fit"));
    EXPECT_FALSE(errors.Contain("Uncaught"));
    // The count was taken just before the unreadable receipt, so an equal count proves that it led
    // to no charge.
    EXPECT_EQ(m_Server.Requests().size(), sent);
}

TEST_F(PurchaseTest, TheDesktopStoreKeepsAPurchaseUntilItIsConsumed) {
    StartHost();
    AnswerFailure("BUSY");
    BuyAtTheSheet("pack");
    // The charge was refused, so the purchase must still be in the desktop's store when the host
    // starts again.
    ASSERT_EQ(m_Server.Requests().size(), 1u);

    StartHost();
    AnswerSuccess("{}");
    Restore();
    EXPECT_TRUE(BoxShows("Thank you"));

    StartHost();
    Restore();
    // Two in all: the refused charge and the accepted one after the second start. The third start
    // restores nothing, because the accepted purchase was consumed.
    EXPECT_EQ(m_Server.Requests().size(), 2u);
}

TEST_F(PurchaseTest, TheDesktopAlsoStandsInForOneStore) {
    StartHost();
    Session().STORE_INFO = "ONE";
    BuyAtTheSheet("unlisted");
    EXPECT_NE(LastForm().find("m_strItemID=unlisted&"), std::string::npos);
    EXPECT_TRUE(BoxShows("Thank you"));
}

}  // namespace
