/*
 * Asks for the price of revealing a hero's hidden potential and sends the request for it. The two
 * steps are separate: Ask only shows the question, and its caller decides on the answer whether to
 * call InquiryInfo.
 */
#include "screens/heroes/HeroInquiry.h"

#include "data/SessionData.h"
#include "data/enums/eInquiryType.h"
#include "data/rules/HeroRules.h"
#include "protocol/Send.h"
#include "protocol/requests/ItemRequests.h"
#include "shell/MainScene.h"

namespace HeroInquiry {

MessageBox& Ask(OnResultMessageBox onAnswer) {
    const MessageBox_ItemOption price{static_cast<int>(eItemType::Cash), HeroRules::kInquiryPrice,
                                      "#MSG_TITLE_INQUIRY"};
    return MainScene::Instance().ShowMessageBox("#MSG_CONFIRM_INQUIRY_HERO", eMessageBoxType::OK_USE_ITEM,
                                                "#MSG_TITLE_INQUIRY", std::move(onAnswer), price);
}

void InquiryInfo(int64_t heroSid, Action onRevealed) {
    CInquiryInfo request;
    request.m_nTargetSID = ToText(heroSid);
    request.m_nType = ToText(eInquiryType::Hero);
    Send(&Server::Inquiry, request, [onRevealed = std::move(onRevealed)](const CInquiryInfoResultData& reply) {
        SessionData& session = SessionData::Instance();
        session.UpdateItem(reply.ITEM_RESULT);
        // The hero is looked up by the serial in the reply. If the session no longer has it, the
        // items are still updated but `onRevealed` does not run.
        const auto hero = session.GetHeroData(Util::ToLong(reply.SID, 0));
        if (!hero) return;
        hero->hr_hidden_poten = "0";
        // Both power values are recalculated after the hidden mark is cleared and before the
        // callback, which may draw them.
        hero->CalcCP(true, true);
        hero->CalcCP(false, true);
        Invoke(onRevealed);
    }).While(MainScene::Instance());
}

}  // namespace HeroInquiry
