/*
 * Fills one skill line from the skill's table row and lights or greys it by the hero's progress.
 * SetSkillCode looks up the row, prepares the long text for GetSkillString, writes the labels and
 * ends in SetEnable. A tap hands the whole object to the stored callback, which can read the text
 * and the row from it.
 */
#include "screens/heroes/widgets/SkillLabelObject.h"

#include "engine/core/Log.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/GetString.h"

REGISTER_COMPONENT(SkillLabelObject);

namespace {

constexpr int kFirstPassiveCode = 1000;
/// A skill that fires with this chance in 100 is always at work.
constexpr int kAlwaysOn = 100;
constexpr int kFirstSoulSkill = 4;
constexpr Color kLockedText = Color::FromRgb(0xB9B3BF);

int UnlockLevel(int skillIndex) {
    switch (skillIndex) {
        case 2: return 4;
        case 3:
        case 4: return 7;
        case 5: return 10;
        default: return 1;
    }
}

// Index 3 compares the grade with 7, and index 4 compares the soul with the same 7. A hero that
// the session does not know counts as locked.
bool IsUnlocked(int64_t heroSid, int skillIndex) {
    if (heroSid == 0) return true;
    const auto hero = SessionData::Instance().GetHeroData(heroSid);
    if (!hero) return false;
    return Util::ToInt(skillIndex < kFirstSoulSkill ? hero->hr_grade : hero->hr_soul, 0) >= UnlockLevel(skillIndex);
}

bool IsActiveSkill(const SkillCode& skill) {
    // Both tests must pass: code 300 with a chance of 30 is active, but code 1200, or code 300
    // with a chance of 100, is passive.
    return Util::ToInt(skill.sk_code, -1) < kFirstPassiveCode && Util::ToInt(skill.sk_passive, 0) < kAlwaysOn;
}

std::string Yellow(const std::string& text) {
    return "[FFFF00]" + text + "[-]";
}

}  // namespace

void SkillLabelObject::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_SkillIcon, m_SkillName, m_SkillDesc, m_Border);
    BIND_ACTIONS(layout, OnClickSkillLabel);
}

void SkillLabelObject::SetSkillCode(int skillCode, const Text& value, int heroCode, int64_t heroSid, int skillIndex,
                                    OnClick onClick) {
    m_Delegate = std::move(onClick);
    m_SkillCode = SessionData::Instance().GetSkillCode(skillCode, heroCode);
    // After an unknown skill m_SkillCode is null, so it has to be checked before use.
    if (!m_SkillCode) return Log::Error("Skill Code IS NULL - {}/{}", skillCode, heroCode);

    // The value is coloured before it goes into the description's placeholder, so it stands out
    // there like the name above it.
    m_strSkillText = Yellow(m_SkillCode->sk_name()) + "\n\n" + Util::Format(m_SkillCode->sk_desc(), Yellow(value));
    m_SkillIcon->SetSprite(m_SkillCode->sk_icon_string.Str());
    m_SkillName->SetText(m_SkillCode->sk_name());
    m_SkillDesc->SetText(GetString(IsActiveSkill(*m_SkillCode) ? "LABEL_SKILL_ACTIVE" : "LABEL_SKILL_PASSIVE") + " / " +
                         GetString("LABEL_SKILL_CONDITION", UnlockLevel(skillIndex)));
    SetEnable(IsUnlocked(heroSid, skillIndex));
}

void SkillLabelObject::SetEnable(bool enable) {
    for (const auto& sprite : {m_SkillIcon, m_Border}) sprite->SetMaterial(enable ? Material::Normal : Material::Grey);
    for (const auto& label : {m_SkillName, m_SkillDesc}) label->SetColor(enable ? Color::White : kLockedText);
}

void SkillLabelObject::OnClickSkillLabel() {
    Invoke(m_Delegate, *this);
}
