/*
 * Turns the session's hero rows into book entries, one for each costume, and answers questions
 * about an entry. All() joins the rows with the player's heroes and stones and stores the outcome
 * in the copies, while the other functions read just the entry they are given. An entry is thus a
 * snapshot: a later change in the session shows once All() has run again.
 */
#include "screens/heroes/book/HeroBookEntries.h"

#include "data/SessionData.h"
#include "data/rules/HeroBookRules.h"
#include "engine/widgets/Sprite.h"

namespace HeroBookEntries {
namespace {

/// Portraits fill their frames, so in plain black they would all look alike.
constexpr Color kShadow = Color::FromRgb(0x3C4066);

}  // namespace

std::vector<Shared<HeroCode>> All() {
    const SessionData& session = SessionData::Instance();
    const auto owned = session.GetHeroDataList();
    std::vector<Shared<HeroCode>> entries;
    for (const auto& [code, row] : session.GetHeroCodeList()) {
        const auto stones = session.GetHeroStone(code);
        for (const int costume : HeroBookRules::CostumesOf(*row)) {
            // Each costume needs its own clone, or the fields set below would overwrite one
            // another in the session's row.
            HeroCode& entry = *entries.emplace_back(row->Clone());
            entry.m_nCostume = costume;
            entry.m_bOpen = HeroBookRules::IsExistHero(*row, costume, owned, stones);
            entry.m_bRecv = HeroBookRules::IsRewardTaken(costume, stones);
        }
    }
    return entries;
}

bool IsListed(const HeroCode& entry) {
    // Either field is enough: hr_show 0 with hr_ratio 1 is listed, both at 0 is not.
    return Util::ToInt(entry.hr_show, 0) > 0 || Util::ToInt(entry.hr_ratio, 0) >= 1;
}

bool HasReward(const HeroCode& entry) {
    return entry.m_bOpen && !entry.m_bRecv;
}

void ShowPicture(Sprite& sprite, const HeroCode& entry) {
    sprite.SetSprite(SessionData::GetCharacterSpriteName(entry.hr_code_i(), entry.m_nCostume));
    sprite.SetColor(entry.m_bOpen ? Color::White : kShadow);
    sprite.SetMaterial(entry.m_bOpen ? Material::Normal : Material::Grey);
}

}  // namespace HeroBookEntries
