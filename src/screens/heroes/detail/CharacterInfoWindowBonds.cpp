// What joins the hero to another: absorbing a copy, and taking a partner.

#include <algorithm>

#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Label.h"
#include "protocol/requests/HeroRequests.h"
#include "screens/heroes/detail/CharacterInfoWindow.h"
#include "screens/heroes/roster/Disassembly.h"
#include "screens/heroes/widgets/HeroListItem.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/help/HelpWindow.h"
#include "shell/widgets/ScrollList.h"

namespace {

int RarityOf(const CHeroData& hero) {
    return Util::ToInt(hero.hr_rare, 0);
}

// Owners are compared as text, so both records must spell the serial the same way. A pellow item
// does not count: a copy that wears nothing else still passes as unequipped.
bool WearsEquipment(const CHeroData& hero) {
    return std::ranges::any_of(SessionData::Instance().ITEM_OBEJCT_INFO, [&](const auto& entry) {
        return entry.second->hr_sid == hero.hr_sid && !entry.second->IsPellowItem();
    });
}

/// Without a hero, the cell shows a plus sign.
void FillCell(HeroListItem& cell, const Shared<CHeroData>& hero, Action onTap = {}, Action onHold = {}) {
    // A release that ends a drag is ignored, or scrolling the page with a finger on the cell would
    // count as a tap.
    const auto onRelease = [onTap = std::move(onTap)](HeroListItem& released) {
        if (!released.m_bDraging) Invoke(onTap);
    };
    // This must read `onHold` before it is moved into the handler two lines down; after the move
    // it could test as empty. A cell without a hold action is not selectable.
    cell.m_bSelectable = onHold != nullptr;
    cell.Clear();
    cell.SetHero(hero, {}, [onHold = std::move(onHold)](HeroListItem&) { Invoke(onHold); }, onRelease);
    cell.ShowNameWithPoten();
}

// Writes the changed fields into the session's existing hero record instead of replacing it, so
// whoever shares that pointer sees the new values. `Forget` comes last, once the copy has been
// looked up.
void ApplyAbsorb(const CAbsorbHeroInfoResultData& reply) {
    SessionData& session = SessionData::Instance();
    // Gives null both when the reply lacks the line and when the session does not hold that hero,
    // so either case skips its step below.
    const auto named = [&](const auto& line) {
        return line ? session.GetHeroData(Util::ToLong(line->hr_sid, 0)) : nullptr;
    };
    session.UpdateItem(reply.ITEM_RESULT);
    if (const Shared<CHeroData> hero = named(reply.HERO_UPDATE)) {
        hero->hr_rare = reply.HERO_UPDATE->hr_rare;
        hero->hr_costume = reply.HERO_UPDATE->hr_costume;
        hero->hr_poten = reply.HERO_UPDATE->hr_poten;
        hero->hr_hidden_poten = reply.HERO_UPDATE->hr_hidden_poten;
    }
    if (const Shared<CHeroData> copy = named(reply.HERO_REMOVE)) Disassembly::Forget(*copy);
}

}  // namespace

void CharacterInfoWindow::BindBonds(Binder& layout) {
    BIND_FIELDS(layout, m_AbsorbSource, m_AbsorbTarget, m_AbsorbResult, m_AbsorbLED);
    BIND_FIELDS(layout, m_SecondCharacterArea, m_SecondHero, m_SecondHeroLabel, m_SecondHeroNameLabel);
    BIND_ACTIONS(layout, OnAbsorbHero, OnShowAbsorbHelp, OnShowSecondHeroHelp);
}

// ---- Absorbing

void CharacterInfoWindow::SetAbsorbArea() {
    // Emptying the target cell is what cancels a choice: `OnAbsorbHero` takes the copy from that
    // cell and stops when there is none, so a leftover `m_fAbsorbCp` is not consulted.
    FillCell(*m_AbsorbSource, m_HeroData);
    FillCell(*m_AbsorbTarget, nullptr, [this] { OnPickAbsorbTarget(); });
    m_AbsorbResult->ShowSlot(false, false);
    // The count includes the hero on show, so 1 means there is no copy to absorb.
    m_AbsorbLED->SetActive(SessionData::Instance().GetHeroCount(m_nHeroCode, RarityOf(*m_HeroData)) > 1);
}

void CharacterInfoWindow::OnPickAbsorbTarget() {
    if (SessionData::Instance().GetHeroCount(m_nHeroCode, 0) <= 1) {
        MainScene::Instance().ShowMessageBox("#MSG_ABSORB_NOT_EXIST");
        return;
    }
    // Equipment is checked before rarity, so a copy failing both gets the equipment message. For a
    // hero of rarity 4, a copy of rarity 3 is refused, while 4 or 5 passes.
    const auto findFault = [this](const CHeroData& copy) -> const char* {
        if (WearsEquipment(copy)) return "#MSG_ABSORB_ITEM_ERR";
        return RarityOf(copy) < RarityOf(*m_HeroData) ? "#MSG_ABSORB_RARE_ERR" : nullptr;
    };
    PickHero(m_nHeroCode, findFault, [this](const Shared<CHeroData>& copy) { PreviewAbsorb(copy); });
}

// Absorbs into a duplicate of the hero record, so the real hero stays as it is until the server
// replies. The resulting power is kept for the warning in `OnAbsorbHero`, and a tap on the chosen
// copy undoes the choice.
void CharacterInfoWindow::PreviewAbsorb(const Shared<CHeroData>& copy) {
    const auto preview = MakeShared<CHeroData>(*m_HeroData);
    UpgradeRules::Absorb(*preview, *copy);
    m_fAbsorbCp = preview->CalcCP(false, true);
    FillCell(*m_AbsorbTarget, copy, [this] { SetAbsorbArea(); });
    FillCell(*m_AbsorbResult, preview);
}

void CharacterInfoWindow::OnAbsorbHero() {
    MainScene& scene = MainScene::Instance();
    const Shared<CHeroData> copy = m_AbsorbTarget->GetItemData();
    if (!copy) {
        scene.ShowMessageBox("#MSG_SELECT_HERO_FIRST");
        return;
    }
    const Action absorb = [this, copy] { AbsorbHeroInfo(copy->hr_sid_i()); };
    // The warning is for a loss of power. With 1000 now, a result of 900 warns, while 1000 or more
    // gets the plain question.
    if (m_fAbsorbCp < m_HeroData->CalcCP(false, true)) {
        scene.ShowMessageBox("#MSG_ABSORB_WARN", eMessageBoxType::OKCANCEL_CHK_CONFIRM, "", IfOK(absorb));
    } else {
        scene.Confirm("#MSG_ABSORB_CONFIRM", absorb);
    }
}

void CharacterInfoWindow::AbsorbHeroInfo(int64_t targetSid) {
    CAbsorbHeroInfo request;
    request.m_nHeroSID = ToText(m_nHeroSID);
    request.m_nTargetSID = ToText(targetSid);
    // The reply must be applied before the redraw, which reads the hero and the remaining copies
    // from the session.
    Send(&Server::AbsorbHero, request, [this](const CAbsorbHeroInfoResultData& reply) {
        ApplyAbsorb(reply);
        Redraw();
    });
}

void CharacterInfoWindow::OnShowAbsorbHelp() {
    MainScene::Instance().m_HelpWindow->ShowHelpWindowWithID("LABEL_HERO_ABSORB_TITLE", "LABEL_HERO_ABSORB_DESC");
}

// ---- The partner

void CharacterInfoWindow::UpdateSecondArea() {
    const SessionData& session = SessionData::Instance();
    const Shared<HeroCode> row = session.GetHeroCode(Util::ToInt(m_HeroCode->hr_second, 0));
    m_SecondCharacterArea->SetActive(m_HeroCode->HAS_SECOND_HERO() && row);
    // Everything below dereferences `row`, so a hero without a partner row must leave here.
    if (!m_SecondCharacterArea->IsActiveSelf()) return;

    m_SecondHeroNameLabel->SetText(row->hr_name());
    m_SecondHeroLabel->SetText(row->hr_desc());
    // Two fields share a name: `hr_second` of the hero code names the kind of partner, while
    // `hr_second` of the hero holds the serial of the one paired with it. An unpaired hero has "0"
    // there and gets the plus cell.
    if (const Shared<CHeroData> partner = session.GetHeroData(Util::ToLong(m_HeroData->hr_second, 0))) {
        SetSecondHero(partner);
    } else {
        FillCell(*m_SecondHero, nullptr, [this] { OnPickSecondHero(); });
    }
}

void CharacterInfoWindow::OnPickSecondHero() {
    const SessionData& session = SessionData::Instance();
    const int code = Util::ToInt(m_HeroCode->hr_second, 0);
    // One owned hero is enough here, unlike absorbing, where the hero on show is itself counted.
    if (session.GetHeroCount(code, 0) == 0) {
        // The row is dereferenced unchecked; `UpdateSecondArea` shows the area that leads here
        // only if the row exists.
        MainScene::Instance().ShowMessageBox(GetString("MSG_SECOND_NOT_EXIST", session.GetHeroCode(code)->hr_name()));
        return;
    }
    const auto findFault = [](const CHeroData& partner) {
        return RarityOf(partner) < UpgradeRules::kPartnerRarity ? "#MSG_SECOND_RARE_ERR" : nullptr;
    };
    PickHero(code, findFault, [this](const Shared<CHeroData>& partner) { SecondHeroInfo("SET", partner); });
}

// A tap parts the pair at once, without a question; a hold opens the partner's page.
void CharacterInfoWindow::SetSecondHero(const Shared<CHeroData>& partner) {
    const Action part = [this, partner] { SecondHeroInfo("CLEAR", partner); };
    m_SecondHero->EnableLongPress();
    FillCell(*m_SecondHero, partner, part, [this, partner] { VisitPartner(partner->hr_sid_i()); });
}

void CharacterInfoWindow::VisitPartner(int64_t partnerSid) {
    // The same window is reused for the partner, so the leader's serial and close action are
    // copied into the lambda before the call can replace them. Closing the partner's page then
    // reopens the leader's, with its own way out intact.
    ShowCharacterInfoWindow(partnerSid, [this, leaderSid = m_nHeroSID, onClose = m_CloseDelegate] {
        ShowCharacterInfoWindow(leaderSid, onClose);
        // The content is laid out again before scrolling, since `EnsureItem` needs the area's
        // current position.
        Layouts::Reflow(m_Scroller->Content());
        m_Scroller->EnsureItem(*m_SecondCharacterArea);
    });
    // The hold must leave neither of the pair marked.
    m_SecondHero->ReleaseSelectMode();
    m_AbsorbSource->ReleaseSelectMode();
}

void CharacterInfoWindow::SecondHeroInfo(const std::string& mode, const Shared<CHeroData>& partner) {
    CSecondHeroInfo request;
    request.m_strMode = mode;
    request.m_nHeroSID = ToText(m_nHeroSID);
    request.m_nSecondHeroSID = partner->hr_sid;
    // The pair is captured because the page may show another hero by the time the reply comes.
    // Both sides change together: "SET" with leader 100 and partner 200 stores "200" in the leader
    // and "100" in the partner, and any other mode stores "0" in both.
    Send(&Server::SecondHero, request, [this, leader = m_HeroData, partner, paired = mode == "SET"] {
        leader->hr_second = paired ? partner->hr_sid : "0";
        partner->hr_second = paired ? leader->hr_sid : "0";
        Redraw();
    });
}

void CharacterInfoWindow::OnShowSecondHeroHelp() {
    MainScene::Instance().m_HelpWindow->ShowHelpWindowWithID("IDS_SECOND_HERO", "IDS_SECOND_HERO_HELP");
}
