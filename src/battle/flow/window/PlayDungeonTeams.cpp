// Building the two teams, and each further wave.

#include "battle/flow/box/TobbleBox.h"
#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/flow/window/PlayDungeon.h"
#include "battle/flow/window/StageBackdrop.h"
#include "data/SessionData.h"
#include "data/rules/BattleRules.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/MainScene.h"
#include "shell/widgets/DotProgress.h"

namespace {

/// From the middle of the field to either team.
constexpr float kTeamDistance = 40;
/// In tenths.
constexpr int kBossScale = 18;
/// He is so tall that the header would hide his crown.
constexpr float kHadesDrop = 112;

}  // namespace

// The member for that side is overwritten without touching the team it held, so an old team has to
// be destroyed or retired beforehand.
CharacterTeamManager& PlayDungeon::CreateTeamObject(eTeamDir side) {
    const bool left = side == eTeamDir::LEFT;
    Node& node = Util::CreatePrefab("CharacterTeam", *m_Field, {left ? -kTeamDistance : kTeamDistance, m_fTeamTop});
    Ref<CharacterTeamManager>& team = left ? m_Team_Ally : m_Team_Enemy;
    team = node.GetComponent<CharacterTeamManager>();
    return *team;
}

// The enemy is retired along with the old allies, so an opponent has to be built after this call,
// not before it.
void PlayDungeon::CreateAllyTeam() {
    RetireEnemyTeam();
    if (m_Team_Ally) m_Team_Ally->GetNode().Destroy();
    CreateTeamObject(eTeamDir::LEFT)
        .InitTeam(eTeamDir::LEFT, nullptr, m_DungeonType, 1, [this] { OnCompleteCreateTeam(); }, 1);
}

void PlayDungeon::BuildEnemyTeam(const OptionalList<Shared<MonsterSetCode>>& monsters, eGameType type, int area) {
    CreateTeamObject(eTeamDir::RIGHT)
        .InitTeam(eTeamDir::RIGHT, monsters, type, m_nDungeonLevel, [this] { OnCompleteCreateTeam(); }, area);
}

void PlayDungeon::CreateOpponentTeam() {
    BuildEnemyTeam(nullptr, m_DungeonType, 1);
}

// Leaves `m_Team_Enemy` empty, and returns at once if it already is.
void PlayDungeon::RetireEnemyTeam() {
    if (!m_Team_Enemy) return;
    m_Team_Enemy->RemoveDurability(eSkillType::None, true);
    // Its last effects play out as it scrolls away.
    m_Team_Enemy->GetNode().SetParent(m_StageBack->Riders());
    // The node lives on for a while, but the member is cleared right away. The next wave can then
    // take its place while the old team is still on the screen.
    SessionData::DelayedDestroy(m_Team_Enemy->GetNode());
    m_Team_Enemy = {};
}

// The count goes up before the callers look for monsters, so they see the number of the new wave.
// With progress at 2 it becomes 3, and the wave whose `dm_order` is 3 is the one to build.
void PlayDungeon::AdvanceWave() {
    RetireEnemyTeam();
    ++m_nDungeonProgress;
    m_DungeonProgressCtrl->SetProgress(ToInt32(m_nDungeonProgress));
}

// Waves are found by their order number, not by their place in the list, and the first match wins.
// An empty result means that no wave has the present number.
std::optional<PlayDungeon::MonsterList> PlayDungeon::GetMonsterSet() const {
    for (const auto& wave : m_arrDungeonMonster) {
        if (Util::ToInt(wave->dm_order, -1) != m_nDungeonProgress) continue;
        return SessionData::Instance().GetMonsterSetCode(Util::ToInt(wave->ms_code, -1));
    }
    return std::nullopt;
}

// AdvanceWave has emptied `m_Team_Enemy`, so with no monster set left the result is empty.
// PrepareNextWave takes that as the sign that the last wave is done.
Ref<CharacterTeamManager> PlayDungeon::CreateEnemyTeam() {
    AdvanceWave();
    if (const auto monsters = GetMonsterSet()) {
        BuildEnemyTeam(*monsters, eGameType::None, Util::ToInt(m_DungeonCode->dn_area, -1));
    }
    return m_Team_Enemy;
}

Ref<CharacterTeamManager> PlayDungeon::CreateSpecialEnemyTeam() {
    AdvanceWave();
    // One list serves for each of these waves, and only the count ends them. With a count of 3,
    // progress 3 still builds a team and progress 4 gives an empty result.
    if (m_SpecialMonsterList && m_nDungeonProgress <= m_nSpecialMonsterSetCount) {
        BuildEnemyTeam(*m_SpecialMonsterList, eGameType::None, 1);
    }
    return m_Team_Enemy;
}

// Counts the other way round from the other waves: the team is built with the present number,
// which goes up only afterwards. At progress 5 the label reads "Lv.5", the unit level is worked
// out from 5, and 6 is left for the next boss. A team is built on each call, so the bosses have no
// last wave.
Ref<CharacterTeamManager> PlayDungeon::CreateBossTeam() {
    RetireEnemyTeam();
    const eBossCharacter boss = SessionData::Instance().m_hBossType;
    const auto row = MakeShared<MonsterSetCode>();
    row->set_hr_code(static_cast<int>(boss));
    row->set_hr_level(BattleRules::BossUnitLevel(m_nDungeonProgress));
    row->set_hr_scale(kBossScale);
    row->set_ms_code(m_nDungeonProgress);
    row->set_hr_costume(0);

    m_StageLevel->SetSprite("Icon_Tobble");
    m_StageName->SetText("Lv." + ToText(m_nDungeonProgress));
    const bool poseidon = boss == eBossCharacter::Poseidon;
    BuildEnemyTeam({row}, poseidon ? eGameType::BOSS_DUNGEON_POSEIDON : eGameType::BOSS_DUNGEON_HADES, 1);
    // Has to follow BuildEnemyTeam, which creates the node at `m_fTeamTop`.
    if (!poseidon) m_Team_Enemy->GetNode().SetY(m_fTeamTop - kHadesDrop);
    ++m_nDungeonProgress;
    return m_Team_Enemy;
}

Ref<CharacterTeamManager> PlayDungeon::CreateEnemyTeamWithBack() {
    return PlaceOnBackdrop(CreateEnemyTeam());
}

Ref<CharacterTeamManager> PlayDungeon::CerateSpecialEnemyTeamWithBack() {
    return PlaceOnBackdrop(CreateSpecialEnemyTeam());
}

Ref<CharacterTeamManager> PlayDungeon::CreateBossTeamWithBack() {
    return PlaceOnBackdrop(CreateBossTeam());
}

// Sets the new team one march ahead of its fighting place. In an ordinary dungeon it starts at 40
// + 300 = 340, and a scroll of 300 brings it to 40. X counts from the field, so it is set before
// the team goes under the riders, which may have scrolled already.
Ref<CharacterTeamManager> PlayDungeon::PlaceOnBackdrop(Ref<CharacterTeamManager> team) {
    if (!team) return {};
    team->GetNode().SetX(kTeamDistance + WaveDistance());
    team->GetNode().SetParent(m_StageBack->Riders());
    LinkTeams();
    return team;
}

void PlayDungeon::LinkTeams() {
    m_Team_Ally->SetTargetTeam(m_Team_Enemy);
    m_Team_Enemy->SetTargetTeam(m_Team_Ally);
}

void PlayDungeon::InstallBoxEvents() {
    m_TobbleBox->InitEvents([this] { OnBoxOpened(); }, [this] { OnReadyBox(); });
}

// Takes the enemy off the moving ground once the march is over, and puts it beside the allies on
// the field.
void PlayDungeon::InitEnemyTeam() {
    InstallBoxEvents();
    m_Team_Enemy->GetNode().SetParent(*m_Field);
}

// The splash stays up until both teams have reported. The count is not set back here, so the team
// of a later wave passes the check too and applies the same settings again.
void PlayDungeon::OnCompleteCreateTeam() {
    if (++m_nTeamCreateCnt < 2) return;
    const bool statues = IsPVPMode() && !IsForcedAuto();
    m_StatusLeftObj->SetActive(statues);
    m_StatusRightObj->SetActive(statues);
    m_SplashWindow->SetActive(false);
}

void PlayDungeon::OnInvalidTeam() {
    MainScene::Instance().ShowMessageBox("#IDS_INVALID_DUNGEON", eMessageBoxType::OK, "",
                                         [this](eMessageBoxResultType) { LeaveBattle(); });
}
