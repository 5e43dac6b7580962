/*
 * Turns the description of a box into its rewards and writes them to the tooltip. Stage boxes and
 * special dungeon boxes find their contents by different rules, but both end in Show with an array
 * of four.
 */
#include "screens/progress/rewards/RewardBoxTooltip.h"

#include "data/SessionData.h"
#include "data/rules/SpecialDungeonRules.h"
#include "data/tables/rows/DungeonLimitCode.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(RewardBoxTooltip);

void RewardBoxTooltip::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_SpriteList, m_LabelList);
}

void RewardBoxTooltip::SetItem(int nSlot, int nLevel, int nArea) {
    Show(StageRules::BoxRewards(nSlot, nLevel, nArea));
}

void RewardBoxTooltip::SetSpecialDungeonItem(eGameType hDungeonType, int nLevel, int nProgress) {
    // The type is first turned into its number, the key of this row, and the row then supplies the
    // item code for the reward rules.
    const auto row = SessionData::Instance().GetDungeonLimitCode(SpecialDungeonRules::NumberOf(hDungeonType));
    Show(SpecialDungeonRules::Rewards(Util::ToInt(row->dn_limit_im_code, 0), nLevel, nProgress));
}

void RewardBoxTooltip::Show(const std::array<StageRules::BoxReward, 4>& rewards) {
    SessionData& session = SessionData::Instance();
    for (size_t i = 0; i < rewards.size(); ++i) {
        m_SpriteList[i]->SetSprite(session.GetItemIcon(rewards[i].code, 0, 1));
        // An item named Carrot with a count of 3 reads "Carrot x3".
        m_LabelList[i]->SetText(session.GetItemName(rewards[i].code) + " x" + ToText(rewards[i].count));
    }
}
