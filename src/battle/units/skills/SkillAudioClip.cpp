/*
 * Plays a clip by name, but only while the main scene exists.
 */
#include "battle/units/skills/SkillAudioClip.h"

#include "shell/AudioPlayer.h"
#include "shell/MainScene.h"

void SkillAudioClip::Play(const std::string& clip) {
    if (!clip.empty() && MainScene::Exists()) AudioPlayer::Instance().PlayEffect(clip);
}
