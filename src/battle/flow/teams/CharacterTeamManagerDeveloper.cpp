// What the developer's keys do to a team.

#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "engine/core/Log.h"

void CharacterTeamManager::ClearTest() {
    Log::Info("CLEAR TEST!");
    // GetLiveActors returns its own list, so the deaths cannot disturb this walk.
    for (const auto& actor : GetLiveActors()) actor->SetDie(false);
}

void CharacterTeamManager::ClearTP() {
    Log::Info("CLEAR TEST!");
    for (const auto& actor : GetLiveActors()) actor->ShowSoul();
}

void CharacterTeamManager::HpTest() {
    for (const auto& actor : GetLiveActors()) {
        CharacterData& unit = *actor->CHAR_DATA();
        // Two percent of the maximum: 5000 leaves 100. The fields are written directly, so the
        // bars have to be refreshed by hand.
        unit.PLAYING_DATA.m_fHP = static_cast<float>(unit.BASE_DATA.MaxHP()) * 0.02f;
        unit.PLAYING_DATA.m_fTP = 0;
        actor->UpdateProgressBars();
    }
}

void CharacterTeamManager::KillOne() {
    if (const auto actors = GetLiveActors(); !actors.empty()) actors.front()->SetDie(false);
}

void CharacterTeamManager::KillTarget(int index) {
    const Unit unit = GetCharacterDataByIndex(index);
    // An index may name nobody or a unit already dead; both are ignored.
    if (unit && !unit->IsDead() && unit->ANIMATOR()) unit->ANIMATOR()->SetDie(false);
}

void CharacterTeamManager::SoulOne() {
    if (const auto actors = GetLiveActors(); !actors.empty()) actors.front()->ShowSoul();
}

void CharacterTeamManager::ReduceHPTest() {
    for (const auto& actor : GetLiveActors()) {
        // 1 is the lowest HP that CreateTeamProcess does not treat as dead.
        actor->CHAR_DATA()->PLAYING_DATA.m_fHP = 1;
        actor->UpdateProgressBars();
    }
}

void CharacterTeamManager::SwapTest() {
    // Takes the first slot whether or not its unit lives.
    SwapSecondCharacter(GetCharacterDataByIndex(0));
}
