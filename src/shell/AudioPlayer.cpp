/*
 * Loops music on one channel and plays single sounds on two others. Muted music is only turned
 * down, so its loop runs on, whereas muted effects are not started at all. Clip names are checked
 * before they reach a channel; a missing clip is logged and leaves the current sound alone.
 */
#include "shell/AudioPlayer.h"

#include "engine/core/Log.h"
#include "engine/layout/Binder.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(AudioPlayer);

namespace {

bool CheckClip(const std::string& clip) {
    if (AudioChannel::HasClip(clip)) return true;
    Log::Error("UIBaseSound is Null!! {}", clip);
    return false;
}

}  // namespace

AudioPlayer& AudioPlayer::Instance() {
    return *MainScene::Instance().m_AudioPlayer;
}

void AudioPlayer::SetMusicVolume_Mute(bool mute) {
    m_bMuteMusic = mute;
    MusicOn();
}

void AudioPlayer::SetSoundEffect_Mute(bool mute) {
    m_bMuteSoundEffect = mute;
    SoundEffectOn();
}

void AudioPlayer::PlayMusic(const std::string& clip) {
    if (!CheckClip(clip)) return;
    m_LongShot.Stop();
    m_Music.PlayLoop(clip);
}

// Area 1 reads index 0. The check keeps an area outside the list from reading out of range.
void AudioPlayer::DungeonMusic(int area) {
    PlayMusic(HasIndex(m_DungeonMusic, area - 1) ? m_DungeonMusic[area - 1] : "");
}

void AudioPlayer::GameResult() {
    m_Music.Stop();
    m_LongShot.Stop();
    PlayLongShot(m_GameResult);
}

void AudioPlayer::SetEffectVolume(float volume) {
    m_Effect.SetVolume(volume);
    m_LongShot.SetVolume(volume);
}

void AudioPlayer::PlayOnce(AudioChannel& channel, const std::string& clip) const {
    // A clip that is missing is reported even while the effects are muted.
    if (CheckClip(clip) && !m_bMuteSoundEffect) channel.PlayOneShot(clip);
}

void AudioPlayer::PlayMusicAt(float volume, const std::string& clip) {
    // While muted, the volume stays at 0 but the loop still starts, so that MusicOn can make it
    // audible later.
    if (!m_bMuteMusic) m_Music.SetVolume(volume);
    PlayMusic(clip);
}
