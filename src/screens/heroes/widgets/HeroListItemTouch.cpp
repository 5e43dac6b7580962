// The mark and the two buttons of a hero's card.

#include "data/SessionData.h"
#include "data/enums/eInquiryType.h"
#include "data/rules/HeroRules.h"
#include "protocol/Send.h"
#include "protocol/requests/ItemRequests.h"
#include "screens/heroes/roster/Disassembly.h"
#include "screens/heroes/widgets/HeroListItem.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/message/MessageBox.h"

void HeroListItem::Mark(bool selected) {
    if (!m_hHeroData) return;
    m_hHeroData->Select(selected, [this](bool red) { SetRed(red); });
    SetSelectBackground(selected);
}

void HeroListItem::OnInquiryHero() {
    if (m_bDontAskInquiry) return DoInqiry();
    const auto onAnswer = [this](eMessageBoxResultType answer) {
        if (answer == eMessageBoxResultType::OK_DONTASK) m_bDontAskInquiry = true;
        if (answer == eMessageBoxResultType::OK_DONTASK || answer == eMessageBoxResultType::OK) DoInqiry();
    };
    const MessageBox_ItemOption price{static_cast<int>(eItemType::Cash), HeroRules::kInquiryPrice,
                                      "#MSG_TITLE_INQUIRY"};
    MainScene::Instance()
        .ShowMessageBox("#MSG_CONFIRM_INQUIRY_HERO", eMessageBoxType::OK_USE_ITEM, "#MSG_TITLE_INQUIRY",
                        WhileAlive(onAnswer), price)
        .AddAskCheckBox();
}

void HeroListItem::DoInqiry() {
    CInquiryInfo request;
    request.m_nTargetSID = m_hHeroData->hr_sid;
    request.m_nType = ToText(eInquiryType::Hero);
    Send(&Server::Inquiry, request, [this](const CInquiryInfoResultData& reply) {
        SessionData& session = SessionData::Instance();
        session.UpdateItem(reply.ITEM_RESULT);
        const auto hero = session.GetHeroData(Util::ToLong(reply.SID, 0));
        if (!hero) return;
        hero->hr_hidden_poten = "0";
        hero->CalcCP(true, true);
        hero->CalcCP(false, true);
        if (hero == m_hHeroData) ShowHero(eHeroSort::PP);
    }).While(*this);
}

void HeroListItem::OnForcedDiassemble() {
    MainScene::Instance().ShowMessageBox("[FF0000]" + GetString("MSG_FORCED_DIASSEMBLE") + "[-]",
                                         eMessageBoxType::OKCANCEL_CHK_CONFIRM, "",
                                         IfOK([hero = m_hHeroData] { Disassembly::Force(hero); }));
}
