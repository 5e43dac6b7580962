/*
 * Draws the head of a start window from the data tables. ShowStage goes from the stage to its area
 * for the landscape, then from the stage's last wave to one animated figure per layout slot.
 * ShowLandscape also works alone, for a place without a stage, and leaves the figures as they are.
 */
#include "screens/progress/stage/StagePreview.h"

#include "data/SessionData.h"
#include "data/rules/StageRules.h"
#include "data/tables/rows/DungeonAreaCode.h"
#include "data/tables/rows/DungeonMonsterCode.h"
#include "data/tables/rows/HeroCode.h"
#include "data/tables/rows/MonsterSetCode.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(StagePreview);

namespace {

RecordList<MonsterSetCode> LastWave(int stage) {
    const SessionData& session = SessionData::Instance();
    const auto waves = session.GetDungeonMonsterCode(stage);
    if (waves.empty()) return {};
    // Waves are ranked by their order as a number, not by their place in the table, so "10" comes
    // after "9". The emptiness check above is needed because max requires at least one element.
    const auto last = std::ranges::max(waves, {}, [](const auto& wave) { return Util::ToInt(wave->dm_order, 0); });
    return session.GetMonsterSetCode(Util::ToInt(last->ms_code, 0));
}

}  // namespace

void StagePreview::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Landscape);
    BIND_OPTIONAL(layout, m_Monsters);
}

void StagePreview::ShowLandscape(const Text& place) {
    m_Landscape->SetSprite("Texture/Stage/Stage" + place.Str());
}

void StagePreview::ShowStage(int stage) {
    const SessionData& session = SessionData::Instance();
    if (const auto area = session.GetDungeonAreaCode(StageRules::AreaOf(stage))) ShowLandscape(area->dn_place);

    const auto wave = LastWave(stage);
    for (int i = 0; i < Count(m_Monsters); ++i) {
        SpriteAnimator& figure = *m_Monsters[i];
        // A slot past the end of the wave, or a monster without a hero row, gives a null row, and
        // its whole parent node is hidden. Monsters beyond the last slot are not shown.
        const auto row = HasIndex(wave, i) ? session.GetHeroCode(wave[i]->hr_code()) : Shared<HeroCode>();
        figure.GetNode().Parent()->SetActive(static_cast<bool>(row));
        if (!row) continue;
        figure.SetLibrary(
            SessionData::GetCharacterPrefabPath(row->hr_type_e(), wave[i]->hr_code(), wave[i]->hr_costume()));
        // The random starting point keeps equal figures from moving in step.
        figure.PlayFrom("Idle_Side", Random::Cosmetic().Value());
    }
}
