/*
 * Runs the clan form: it opens with default values, can be filled from an existing clan, and is
 * turned into a server request when the caller asks for one. The caller's callback runs whenever
 * the form closes through OnCloseWindow, confirmed or not, and gets the form itself to read. The
 * crest icon is a hero code kept in m_nIcon, since unlike the texts it has no input field to be
 * read back from.
 */
#include "screens/social/clans/hub/ClanInfoWindow.h"

#include <algorithm>

#include "data/SessionData.h"
#include "data/rules/ClanRules.h"
#include "engine/core/Math.h"
#include "engine/layout/Binder.h"
#include "engine/ui/TextInput.h"
#include "engine/widgets/Sprite.h"
#include "screens/social/clans/ClanScreens.h"

REGISTER_COMPONENT(ClanInfoWindow);

namespace {

constexpr int kFirstIcon = 1;

bool IsSummonable(const HeroCode& hero) {
    return Util::ToInt(hero.hr_ratio, 0) > 0;
}

// Wider than IsSummonable: a hero without a ratio still counts if it is marked to be shown.
// Browsing uses this test, the random first icon the narrower one.
bool IsBrowsable(const HeroCode& hero) {
    return IsSummonable(hero) || Util::ToInt(hero.hr_show, 0) >= 1;
}

std::vector<int> HeroCodes(bool (*admits)(const HeroCode&)) {
    std::vector<int> codes;
    for (const auto& [code, row] : SessionData::Instance().GetHeroCodeList()) {
        if (admits(*row)) codes.push_back(code);
    }
    return codes;
}

}  // namespace

void ClanInfoWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_ClanName, m_ClanDesc, m_ClanLevelLimit, m_ClanMaxMember, m_IconBorder, m_ClanLevelLimitLabel,
                m_ClanLevelUnLimitLabel, m_CreateButton, m_EditButton, m_ClanMark);
    BIND_ACTIONS(layout, OnNextIcon, OnPrevIcon, OnChangeLimit, OnOK);
}

// Resets the fields on each call, so Fill has to come after it when a clan is edited.
void ClanInfoWindow::ShowClanInfoWindow(eClanInfoType type, OnClose onClose) {
    m_hDelegate = std::move(onClose);
    ShowWindow();
    m_ClanName->SetLimit(ClanRules::kMaxNameLength);
    m_ClanDesc->SetLimit(ClanRules::kMaxDescriptionLength);
    m_ClanName->SetValue("");
    m_ClanDesc->SetValue("");
    m_ClanLevelLimit->SetValue("0");
    m_ClanMaxMember->SetValue(ToText(ClanRules::kFewestSeats));
    m_IconBorder->SetSprite(SessionData::GetClanGradeSprite(0));
    m_CreateButton->SetActive(type == eClanInfoType::Create);
    m_EditButton->SetActive(type == eClanInfoType::Edit);
    if (type == eClanInfoType::Create) SetRandIcon();
}

void ClanInfoWindow::Fill(const CClanData& clan) {
    m_nIcon = Util::ToInt(clan.cl_icon, -1);
    ClanScreens::ShowCrest(*m_IconBorder, *m_ClanMark, clan);
    m_ClanName->SetValue(clan.CLAN_NAME());
    m_ClanDesc->SetValue(clan.cl_desc);
    m_ClanLevelLimit->SetValue(clan.cl_level_limit);
    m_ClanMaxMember->SetValue(clan.cl_join_limit);
}

// Leaves the clan's serial unset; for an edit the caller adds it.
CClanSettingInfo ClanInfoWindow::ToRequest(const Text& mode) const {
    CClanSettingInfo request;
    request.m_strMode = mode;
    request.m_nIcon = ToText(GetIcon());
    request.m_strName = m_ClanName->Value();
    request.m_strDesc = m_ClanDesc->Value();
    request.m_nLevelLimit = m_ClanLevelLimit->Value();
    request.m_nMaxMember = m_ClanMaxMember->Value();
    return request;
}

void ClanInfoWindow::SetIcon(int heroCode) {
    m_nIcon = heroCode;
    m_ClanMark->SetSprite("Stone_" + ToText(heroCode));
}

// The last three are never drawn.
void ClanInfoWindow::SetRandIcon() {
    const std::vector<int> codes = HeroCodes(&IsSummonable);
    // `place` counts from 1. A roll of 0 is raised to 1, so 0 and 1 both pick codes[0].
    const int place = std::max(1, Util::GetRandomInt(0, Count(codes) - 2));
    SetIcon(codes.empty() ? m_nIcon : codes[place - 1]);
}

void ClanInfoWindow::OnNextIcon() {
    const std::vector<int> codes = HeroCodes(&IsBrowsable);
    const auto current = std::ranges::find(codes, m_nIcon);
    // An icon that is last or not in the list goes to kFirstIcon, as the distance to the end is
    // then 1 or 0. With codes 1, 4 and 9, icon 4 goes to 9, and 9 to 1.
    SetIcon(codes.end() - current > 1 ? current[1] : kFirstIcon);
}

void ClanInfoWindow::OnPrevIcon() {
    const std::vector<int> codes = HeroCodes(&IsBrowsable);
    if (codes.empty()) return;
    const auto current = std::ranges::find(codes, m_nIcon);
    // For an icon that is not in the list, `current` is the end and current[-1] the last code.
    // This is why an empty list has to be ruled out first.
    SetIcon(current == codes.begin() ? codes.back() : current[-1]);
}

void ClanInfoWindow::OnChangeLimit() {
    const bool isLimited = Util::ToInt(m_ClanLevelLimit->Value(), 0) >= 1;
    m_ClanLevelLimitLabel->SetActive(isLimited);
    m_ClanLevelUnLimitLabel->SetActive(!isLimited);
}

void ClanInfoWindow::OnOK() {
    // Set before closing, since the callback that OnCloseWindow runs reads it.
    m_hWindowResult = eMessageBoxResultType::OK;
    OnCloseWindow();
}

void ClanInfoWindow::OnCloseWindow() {
    Invoke(m_hDelegate, *this);
    CWindow::OnCloseWindow();
}
