/*
 * Shows the summon count against the cube's goal, and swaps the progress area for the complete
 * area when the rules call the cube full. SetCubeData reads everything from the player record, and
 * IsCubeComplete only looks at which area is active. Its answer is therefore as old as the last
 * SetCubeData call.
 */
#include "screens/heroes/summon/SummonCubeControl.h"

#include "data/rules/SummonRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/GetString.h"

REGISTER_COMPONENT(SummonCubeControl);

namespace {

/// The chests' item codes count up from here, with the rarity of what they hold.
constexpr int kChestBase = 10950;
constexpr int kGrandestChest = 5;

}  // namespace

void SummonCubeControl::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_DotStart, m_ProgressLine, m_CubeSprite, m_CubeNameLabel, m_CubeNameLabel_Complete,
                m_CubeCountLabel, m_ProgressArea, m_CompleteArea);
}

void SummonCubeControl::SetCubeData() {
    const auto& player = *SessionData::Instance().PLAYER_INFO;
    const SummonRules::Cube cube = SummonRules::CubeOf(player);
    const int count = Util::ToInt(player.pl_summon_cnt, 0);
    const bool isFull = SummonRules::IsCubeFull(player);
    m_ProgressArea->SetActive(!isFull);
    m_CompleteArea->SetActive(isFull);

    const std::string name = GetString("LABEL_SUMMON_CUBE_NAME", SessionData::GetTierName(cube.m_nRarity));
    m_CubeNameLabel->SetText(name);
    m_CubeNameLabel_Complete->SetText(name);
    // Only the picture is capped: rarity 3 gives Items_10953 and rarity 6 gives Items_10955, while
    // the name above uses the uncapped rarity.
    m_CubeSprite->SetSprite("Items_" + ToText(kChestBase + std::min(cube.m_nRarity, kGrandestChest)));
    m_DotStart->SetSprite(count < 1 ? "IngameProgressBar_02" : "IngameProgressBar_04");
    // The casts keep the fraction: 3 of 10 fills 0.3 of the line, where whole numbers would give
    // 0.
    m_ProgressLine->SetFillAmount(static_cast<float>(count) / static_cast<float>(cube.m_nGoal));
    m_CubeCountLabel->SetText(fmt::format("{}/{}", count, cube.m_nGoal));
}

bool SummonCubeControl::IsCubeComplete() const {
    return m_CompleteArea->IsActiveSelf();
}
