/*
 * Gives the game one player with named cues, so that callers need not know clip paths. Sound cues
 * share the effect channel, the result fanfare uses the long shot channel, and music loops on a
 * third. Some music cues also set the volume, while others keep the current one. The mute flags
 * are separate from the channel volumes: the Off calls change only the volume, and the On calls
 * consult the flags before restoring it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioChannel.h"
#include "engine/scene/Component.h"

/// The game's music and sound cues, with the two mute switches of the options.
class AudioPlayer : public Component {
public:
    // Also the level to which MusicOn returns, whichever track is playing.
    static constexpr float DEFAULT_MUSIC_VOLUME = 0.5f;
    static constexpr float DEFAULT_STORY_VOLUME = 1;
    static constexpr float DEFAULT_EFFECT_VOLUME = 1;

    /// The scene root's player.
    static AudioPlayer& Instance();

    // Takes effect at once through MusicOn, so clearing the switch also ends an earlier MusicOff.
    void SetMusicVolume_Mute(bool mute);
    void SetSoundEffect_Mute(bool mute);
    // Restores the volume and starts no clip. With the switch set it yields 0, so a screen can
    // pair MusicOff with MusicOn without overriding the player's choice.
    void MusicOn() { m_Music.SetVolume(m_bMuteMusic ? 0 : DEFAULT_MUSIC_VOLUME); }
    /// The music plays on, silently.
    void MusicOff() { m_Music.SetVolume(0); }
    void SoundEffectOn() { SetEffectVolume(m_bMuteSoundEffect ? 0 : DEFAULT_EFFECT_VOLUME); }
    // Leaves the mute switch alone, so new effects still start, but at volume 0.
    void SoundEffectOff() { SetEffectVolume(0); }

    // A sound requested while muted is dropped, not delayed: unmuting does not bring it back.
    void PlayEffect(const std::string& clip) { PlayOnce(m_Effect, clip); }
    // Has a channel of its own so that PlayMusic and GameResult can cut it short without stopping
    // the effects.
    void PlayLongShot(const std::string& clip) { PlayOnce(m_LongShot, clip); }
    // Ends a long shot that is still sounding before the new loop starts. If the clip is missing,
    // neither channel is touched.
    void PlayMusic(const std::string& clip);

    void CLICK() { PlayEffect(m_Click); }
    void SummonHero_Preview() { PlayEffect(m_SummonHero_Preview); }
    void SummonHero() { PlayEffect(m_SummonHero); }
    void GetItem() { PlayEffect(m_GetItem); }
    void Construct() { PlayEffect(m_Construct); }
    void Mining() { PlayEffect(m_Mining); }
    void UseGoldMine() { PlayEffect(m_UseGoldMine); }
    void CompleteLight() { PlayEffect(m_CompleteLight); }
    void Enchant() { PlayEffect(m_Enchant); }
    void LevelUpAccount() { PlayEffect(m_LevelUpAccount); }
    void LevelUpHero() { PlayEffect(m_LevelUpHero); }
    void LevelUpItem() { PlayEffect(m_LevelUpItem); }
    void GradeUpItem() { PlayEffect(m_GradeUpItem); }
    void GradeUpHero() { PlayEffect(m_GradeUpHero); }
    void OpenSlot() { PlayEffect(m_OpenSlot); }
    void CloseSlot() { PlayEffect(m_CloseSlot); }
    void OpenCage() { PlayEffect(m_OpenCage); }
    void StarEffect() { PlayEffect(m_StarEffect); }
    void DestroyStatus() { PlayEffect(m_DestroyStatus); }
    void Equip() { PlayEffect(m_Equip); }

    // Sets the volume along with the clip, which brings the channel back to 0.5 after a story
    // track has raised it to 1.
    void MainBackground() { PlayMusicAt(DEFAULT_MUSIC_VOLUME, m_MainBackground); }
    void ArrowGameBackground() { PlayMusicAt(DEFAULT_MUSIC_VOLUME, m_Bow_Background); }
    void RobotGameBackground() { PlayMusicAt(DEFAULT_MUSIC_VOLUME, m_Robot_Background); }
    void StoryMusic() { PlayMusicAt(DEFAULT_STORY_VOLUME, m_StoryMusic); }
    void IntroMusic() { PlayMusicAt(DEFAULT_STORY_VOLUME, m_IntroMusic); }
    /// Areas count from 1.
    void DungeonMusic(int area);
    // Sets no volume, so the track takes over the channel's level: unmuted, that is 0.5 after
    // MainBackground and 1 after StoryMusic.
    void ArenaMusic() { PlayMusic(m_ArenaMusic); }
    void ArcaneMusic() { PlayMusic(m_ArcaneMusic); }
    /// Silences the music for the fanfare.
    void GameResult();

    // Clip names are plain text, so a wrong one is noticed only when it is played and CheckClip
    // logs it.
    static constexpr const char* m_Click = "Sounds/UI/Click";
    static constexpr const char* m_GameResult = "Sounds/UI/GameResult";
    static constexpr const char* m_SummonHero_Preview = "Sounds/UI/SummonHero_Preview";
    static constexpr const char* m_SummonHero = "Sounds/UI/SummonHero";
    static constexpr const char* m_GetItem = "Sounds/UI/GetItem";
    static constexpr const char* m_Construct = "Sounds/UI/Construct";
    static constexpr const char* m_Mining = "Sounds/UI/Mining";
    static constexpr const char* m_UseGoldMine = "Sounds/UI/UseGoldMine";
    static constexpr const char* m_CompleteLight = "Sounds/UI/CompleteLight";
    static constexpr const char* m_Enchant = "Sounds/UI/Enchant";
    static constexpr const char* m_LevelUpAccount = "Sounds/UI/LevelUpAccount";
    static constexpr const char* m_LevelUpHero = "Sounds/UI/LevelUpHero";
    static constexpr const char* m_LevelUpItem = "Sounds/UI/LevelUpItem";
    static constexpr const char* m_GradeUpItem = "Sounds/UI/GradeUpItem";
    static constexpr const char* m_GradeUpHero = "Sounds/UI/GradeUpHero";
    static constexpr const char* m_OpenSlot = "Sounds/UI/OpenSlot";
    static constexpr const char* m_CloseSlot = "Sounds/UI/CloseSlot";
    static constexpr const char* m_OpenCage = "Sounds/UI/OpenCage";
    static constexpr const char* m_StarEffect = "Sounds/UI/StarEffect";
    static constexpr const char* m_DestroyStatus = "Sounds/UI/DestroyStatus";
    static constexpr const char* m_Equip = "Sounds/UI/Equip";
    // The bow and robot sounds have no cue of their own here; their names are public and can be
    // given to PlayEffect.
    static constexpr const char* m_Bow_Hit_Perfect = "Sounds/UI/Bow_Hit_Perfect";
    static constexpr const char* m_Bow_Hit_Excellent = "Sounds/UI/Bow_Hit_Excellent";
    static constexpr const char* m_Bow_Hit_Normal = "Sounds/UI/Bow_Hit_Normal";
    static constexpr const char* m_Bow_Hit_Small = "Sounds/UI/Bow_Hit_Small";
    static constexpr const char* m_Bow_Miss = "Sounds/UI/Bow_Miss";
    static constexpr const char* m_Bow_Shot = "Sounds/UI/Bow_Shot";
    static constexpr const char* m_Bow_Aim = "Sounds/UI/Bow_Aim";
    static constexpr const char* m_RobotMerge = "Sounds/UI/RobotMerge";
    static constexpr const char* m_RobotMove = "Sounds/UI/RobotMove";

    static constexpr const char* m_MainBackground = "Sounds/Music/MainBackground";
    static constexpr const char* m_Bow_Background = "Sounds/Music/Bow_Background";
    static constexpr const char* m_Robot_Background = "Sounds/Music/Robot_Background";
    static constexpr const char* m_ArcaneMusic = "Sounds/Music/ArcaneMusic";
    static constexpr const char* m_ArenaMusic = "Sounds/Music/ArenaMusic";
    static constexpr const char* m_IntroMusic = "Sounds/Music/IntroMusic";
    static constexpr const char* m_StoryMusic = "Sounds/Music/StoryMusic";
    // The position decides the area: index 0 belongs to area 1, so a track for area 2 has to come
    // second.
    const std::vector<std::string> m_DungeonMusic{"Sounds/Music/DungeonMusic1"};

    AudioChannel m_Music;
    AudioChannel m_Effect;
    AudioChannel m_LongShot;

private:
    // Keeps both effect channels at the same volume, so that one switch governs short and long
    // sounds alike.
    void SetEffectVolume(float volume);
    void PlayOnce(AudioChannel& channel, const std::string& clip) const;
    void PlayMusicAt(float volume, const std::string& clip);

    // Remembers the player's choice apart from the channel volume, which MusicOff also sets to 0.
    bool m_bMuteMusic = false;
    bool m_bMuteSoundEffect = false;
};
