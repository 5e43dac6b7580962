// The mark and the two buttons of a hero's card.

#include "data/SessionData.h"
#include "screens/heroes/HeroInquiry.h"
#include "screens/heroes/roster/Disassembly.h"
#include "screens/heroes/widgets/HeroListItem.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/message/MessageBox.h"

// The stored hero carries the mark, so it outlives this card's turn with that hero. The warning is
// left to the callback given to Select, while the background is set here.
void HeroListItem::Mark(bool selected) {
    if (!m_hHeroData) return;
    m_hHeroData->Select(selected, [this](bool red) { SetRed(red); });
    SetSelectBackground(selected);
}

void HeroListItem::OnInquiryHero() {
    if (m_bDontAskInquiry) return DoInqiry();
    const auto onAnswer = [this](eMessageBoxResultType answer) {
        // The flag is static: one answer silences the question on all cards.
        if (answer == eMessageBoxResultType::OK_DONTASK) m_bDontAskInquiry = true;
        if (answer == eMessageBoxResultType::OK_DONTASK || answer == eMessageBoxResultType::OK) DoInqiry();
    };
    HeroInquiry::Ask(WhileAlive(onAnswer)).AddAskCheckBox();
}

void HeroListItem::DoInqiry() {
    const auto showRevealed = [this, hero = m_hHeroData] {
        // The card may hold another hero by the time the answer arrives; then it is not redrawn.
        if (hero == m_hHeroData) ShowHero(eHeroSort::PP);
    };
    HeroInquiry::InquiryInfo(m_hHeroData->hr_sid_i(), WhileAlive(showRevealed));
}

void HeroListItem::OnForcedDiassemble() {
    MainScene::Instance().ShowMessageBox("[FF0000]" + GetString("MSG_FORCED_DIASSEMBLE") + "[-]",
                                         eMessageBoxType::OKCANCEL_CHK_CONFIRM, "",
                                         IfOK([hero = m_hHeroData] { Disassembly::Force(hero); }));
}
