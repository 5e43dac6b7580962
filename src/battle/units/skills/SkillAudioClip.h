/*
 * Names the resource paths of the battle sounds and declares the one call that plays them. SoundOf
 * in the skill controller turns a skill's kind into one of these paths, and several kinds may
 * share a clip, while some methods hand a path to Play directly. The members are static, so no
 * instance is needed.
 */
#pragma once

#include <string>

/// The sounds of skills, items and misses.
struct SkillAudioClip {
    /// Plays any clip as a sound effect; an empty name is silent.
    static void Play(const std::string& clip);

    static constexpr const char* m_BigSword = "Sounds/Skill/BigSword";
    static constexpr const char* m_MultiShot = "Sounds/Skill/MultiShot";
    // Shared by the white, red, golden and green shields.
    static constexpr const char* m_Shield = "Sounds/Skill/Shield";
    static constexpr const char* m_Hilling = "Sounds/Skill/Hilling";
    static constexpr const char* m_Ice = "Sounds/Skill/Ice";
    static constexpr const char* m_Stun = "Sounds/Skill/Stun";
    static constexpr const char* m_Inferno = "Sounds/Skill/Inferno";
    static constexpr const char* m_EMP = "Sounds/Skill/EMP";
    static constexpr const char* m_Poison = "Sounds/Skill/Poison";
    static constexpr const char* m_Stun_Hammer = "Sounds/Skill/Stun_Hammer";
    static constexpr const char* m_CheerUp = "Sounds/Skill/CheerUp";
    static constexpr const char* m_RainShot = "Sounds/Skill/RainShot";
    static constexpr const char* m_Blizzard = "Sounds/Skill/Blizzard";
    static constexpr const char* m_Snipe = "Sounds/Skill/Snipe";
    static constexpr const char* m_PlantBomb = "Sounds/Skill/PlantBomb";
    // Also heard for the Invisible and GhostInvisible skills.
    static constexpr const char* m_Restoration = "Sounds/Skill/Restoration";
    // Played by SkillController::DeathSummon rather than through SoundOf, so a summon by the
    // partner is heard too.
    static constexpr const char* m_DeathSummon = "Sounds/Skill/DeathSummon";
    static constexpr const char* m_PoisonRain = "Sounds/Skill/PoisonRain";
    static constexpr const char* m_MesureRadicale = "Sounds/Skill/MesureRadicale";
    static constexpr const char* m_Item_Potion = "Sounds/Skill/Item_Potion";
    static constexpr const char* m_Item_Fury = "Sounds/Skill/Item_Fury";
    static constexpr const char* m_Item_Ice = "Sounds/Skill/Item_Ice";
    static constexpr const char* m_Item_Lightning = "Sounds/Skill/Item_Lightning";
    static constexpr const char* m_Item_Shield = "Sounds/Skill/Item_Shield";
    static constexpr const char* m_Miss = "Sounds/Skill/Miss";
};
