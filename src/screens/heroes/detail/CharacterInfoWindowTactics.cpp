// A leader's five tactics.

#include "battle/units/tactics/TaticsCalculator.h"
#include "battle/units/tactics/TaticsItem.h"
#include "data/rules/EventRules.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "protocol/requests/HeroRequests.h"
#include "screens/heroes/detail/CharacterInfoWindow.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/help/HelpWindow.h"
#include "shell/labels/PriceLabel.h"

void CharacterInfoWindow::BindTactics(Binder& layout) {
    BIND_FIELDS(layout, m_TaticsArea, m_TaticsList, m_TaticsEmptyMessage, m_TaticsAnimator, m_TaticsEffectArea);
    BIND_FIELDS(layout, m_TaticsButtonArea, m_TaticsButtonArea_Empty, m_TaticsHeroStoneNeed, m_TaticsMoonStoneNeed);
    BIND_ACTIONS(layout, OnAddTaticsCash, OnAddTaticsOrb, OnShowTaticsHelp);
}

void CharacterInfoWindow::UpdateTaticsMode() {
    m_TaticsArea->SetActive(m_HeroCode->IsLeader());
    // The whole area is hidden for other heroes, so its contents need no update.
    if (!m_HeroCode->IsLeader()) return;

    const bool open = m_HeroData->hr_grade_i() >= UpgradeRules::kTacticsGrade;
    // ShowTactics only switches on the lines it fills, so without this a deleted tactic's line
    // would stay visible.
    for (const auto& line : m_TaticsList) line->SetActive(false);
    // Below the required grade the count is taken as 0, which brings up the message; the same
    // label then explains the limit instead of the empty list.
    const int known = open ? ShowTactics() : 0;
    m_TaticsEmptyMessage->SetActive(known == 0);
    m_TaticsEmptyMessage->SetText(GetString(open ? "MSG_TATICS_EMPTY" : "MSG_TATICS_LIMIT"));
    // While a slot is free, an open hero gets the learning buttons; with all slots taken, the
    // other area replaces them.
    m_TaticsButtonArea->SetActive(open && known < CTaticsData::kSlotCount);
    m_TaticsButtonArea_Empty->SetActive(known >= CTaticsData::kSlotCount);

    const SessionData& session = SessionData::Instance();
    // The price depends on how many tactics are known already, so it has to be worked out after
    // the list is filled.
    const UpgradeRules::EitherCost cost = UpgradeRules::TacticCost(known);
    // The event discount applies to the cash price alone. ShowSale gets the reduced and the full
    // price, while the hero stones stay at full cost.
    const int cash = EventRules::Discounted(cost.m_nCash, session.GetEventRatio("TATICS"));
    PriceLabel::Show(*m_TaticsHeroStoneNeed, cost.m_nHeroStones, m_nHeroStoneCnt);
    PriceLabel::ShowSale(*m_TaticsMoonStoneNeed, cash, cost.m_nCash, session.PLAYER_INFO->CASH());
}

// Fills one line for each tactic in sorted order and returns how many were used, from which the
// caller derives messages, buttons and price.
int CharacterInfoWindow::ShowTactics() {
    TaticsCalculator tactics;
    tactics.Init(m_nHeroSID, false);
    tactics.Sort();

    int shown = 0;
    for (const TaticsEffect& tactic : tactics.m_TaticsEffectList) {
        TaticsItem& line = *m_TaticsList.at(shown++);
        line.SetActive(true);
        line.SetTaticsOption(tactic);
        // The slot is handed over by the item and not taken from the counter, because sorting
        // decides on which line a tactic lands.
        line.SetDeleteEvent([this](int slot) {
            MainScene::Instance().Confirm("#MSG_TATICS_DELETE", [this, slot] { SendTaticsJob("DELETE", slot); });
        });
    }
    return shown;
}

void CharacterInfoWindow::SendTaticsJob(const std::string& mode, int slot) {
    CTaticsInfo request;
    request.m_strMode = mode;
    request.m_nHeroSID = ToText(m_nHeroSID);
    request.m_nSlotNumber = ToText(slot);
    Send(&Server::Tatics, request, [this, heroSid = m_nHeroSID, mode](const CTaticsInfoResultData& reply) {
        SessionData::Instance().UpdateItem(reply.ITEM_RESULT);
        // The data is stored under the hero the request was for, and a reply without tactics
        // leaves the stored ones alone.
        if (reply.TATICS_DATA) SessionData::Instance().SetTaticsData(heroSid, reply.TATICS_DATA);
        // Any mode other than "DELETE" counts as learning and gets the effect.
        if (mode != "DELETE") PlayTacticLearned();
        Redraw();
    });
}

void CharacterInfoWindow::PlayTacticLearned() {
    Util::CreatePrefab("Effect/TaticsParticle", *m_TaticsEffectArea);
    m_TaticsAnimator->PlayOnce("Action");
    m_TaticsAnimator->SetOnComplete([this](const std::string&) {
        m_TaticsAnimator->SetOnComplete({});
        m_TaticsAnimator->Play("Stop");
    });
}

void CharacterInfoWindow::OnShowTaticsHelp() {
    MainScene::Instance().m_HelpWindow->ShowHelpWindowWithID("LABEL_TITLE_TATICS", "IDS_TATICS_HELP");
}
