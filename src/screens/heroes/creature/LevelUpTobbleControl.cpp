/*
 * Draws a creature skill's row and raises the skill through the server. SetSkillData shows title,
 * description, icon and price from the session's data, with Level and IsMastered read afresh. A
 * press sends the skill code; OnRaised stores the reply in the session, tells the owner, redraws
 * the row and adds effect and sound. Derived rows can replace SetSkillData and reuse ShowPrice.
 */
#include "screens/heroes/creature/LevelUpTobbleControl.h"

#include "data/rules/CreatureRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/Send.h"
#include "protocol/requests/HeroRequests.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"
#include "shell/labels/PriceLabel.h"

REGISTER_COMPONENT(LevelUpTobbleControl);

namespace {

constexpr Color kGreyedText = Color::FromRgb(0xD9D3D4);

Material GreyUnless(bool lit) {
    return lit ? Material::Normal : Material::Grey;
}

}  // namespace

void LevelUpTobbleControl::Bind(Binder& layout) {
    // m_nSkillCode is bound from the layout along with the widgets, so the layout decides which
    // skill a row stands for.
    BIND_FIELDS(layout, m_Icon, m_TitleLabel, m_MoneyIcon, m_Background, m_DescLabel, m_PriceLabel, m_LevelUpButton,
                m_MaxLevelLabel, m_nSkillCode);
    BIND_ACTIONS(layout, OnLevelUpSkill);
}

int LevelUpTobbleControl::Level() const {
    // A negative level counts as 0, so callers can treat "below 1" as not yet opened.
    return std::max(0, SessionData::Instance().PLAYER_INFO->GetTobbleSkillLevel(m_nSkillCode));
}

bool LevelUpTobbleControl::IsMastered() const {
    return Level() >= CreatureRules::MaxLevel(m_nSkillCode);
}

void LevelUpTobbleControl::SetSkillData(Action onRaised, bool) {
    m_hDelegate = std::move(onRaised);
    const SessionData& session = SessionData::Instance();
    const auto skill = session.GetTobbleSkillCode(m_nSkillCode);
    // A code without a skill row hides the whole control, and the return below avoids reading the
    // null pointer.
    SetActive(skill != nullptr);
    if (!skill) return;

    // A mastered badge skill gets its own title, text and icon, with the player's name in the
    // description.
    if (m_nSkillCode == CreatureRules::kBadgeSkill && IsMastered()) {
        m_TitleLabel->SetText(GetString("LABEL_2ND_BADGE_TITLE"));
        m_DescLabel->SetText(GetString("LABEL_2ND_BADGE_DESC", session.PLAYER_INFO->pl_name));
        m_Icon->SetSprite("Icon_2nd");
    } else {
        const std::string closed = " [CCCCCC]" + GetString("LABEL_CLOSED_SKILL") + "[-]";
        // Level 0 adds the grey "closed" note to the name, while level 3 adds " Lv.3".
        m_TitleLabel->SetText(skill->rs_name() + (Level() < 1 ? closed : " Lv." + ToText(Level())));
        m_DescLabel->SetText(Util::Format(skill->rs_desc(), skill->ValueAt(Level())));
        m_Icon->SetSprite("Icon_TobbleSkill" + ToText(m_nSkillCode));
    }

    const bool affordable = ShowPrice(CreatureRules::CoinPrice(*skill, Level()));
    m_PriceLabel->SetColor(affordable ? Color::White : kGreyedText);
    m_Background->SetMaterial(GreyUnless(affordable));
    m_MoneyIcon->SetMaterial(GreyUnless(affordable));
    // A mastered skill keeps its icon lit even when the coins fall short of the price, unlike the
    // background and money icon.
    m_Icon->SetMaterial(GreyUnless(affordable || IsMastered()));
}

bool LevelUpTobbleControl::ShowPrice(int64_t price) {
    const SessionData& session = SessionData::Instance();
    PriceLabel::Show(*m_PriceLabel, price, session.PLAYER_INFO->COIN());
    m_LevelUpButton->SetActive(!IsMastered());
    m_MaxLevelLabel->SetActive(IsMastered());
    // Having exactly the price is enough: 500 coins against a price of 500 gives true.
    return session.PLAYER_INFO->COIN() >= price;
}

void LevelUpTobbleControl::LevelupTobbleSkillInfo() {
    CLevelupTobbleSkillInfo request;
    request.m_nSkillCode = ToText(m_nSkillCode);
    Send(&Server::LevelupTobbleSkill, request, [this](const CLevelupTobbleSkillInfoResultData& reply) {
        OnRaised(reply);
    }).While(*this);
}

void LevelUpTobbleControl::OnRaised(const CLevelupTobbleSkillInfoResultData& reply) {
    SessionData& session = SessionData::Instance();
    session.UpdateItem(reply.ITEM_RESULT);
    // The new level must be in the session before the redraw below, since Level() reads it from
    // there.
    if (reply.TOBBLE_SKILL_INFO) session.PLAYER_INFO->SetTobbleSkillLevel(*reply.TOBBLE_SKILL_INFO);
    session.SetQuestInfo(reply.QUEST_INFO);
    Invoke(m_hDelegate);
    // A virtual call, so a derived row redraws in its own way. The callback is passed as a copy
    // and moved back into the member, which keeps it for the next level-up.
    SetSkillData(m_hDelegate, true);
    session.CalcTobbleSkillValue(true);
    // The effect's name comes from m_strEffect, which a derived class can set in its constructor.
    Util::CreatePrefab("Effect/" + m_strEffect, m_Icon->GetNode());
    AudioPlayer::Instance().LevelUpHero();
}
