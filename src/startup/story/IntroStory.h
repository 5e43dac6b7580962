#pragma once

#include <string>

#include "engine/scene/Component.h"

class Label;
class Timeline;

/// A story in pictures: its timeline calls the `On...` events, and between them the player taps through typed speech.
class IntroStory : public Component {
public:
    void Bind(Binder& layout) override;

protected:
    /// `onEnd` runs when the story has been told; the last picture stays up.
    void Begin(int tapCount, Action onEnd);
    /// The string id of what `OnSpeech1` to `OnSpeech4` say.
    virtual std::string SpeechOfEvent(int number) const = 0;
    /// Answers the player's first, second, ... tap with `PlaySpeech` or `NextScene`.
    virtual void OnTap(int number) = 0;

    void PlaySpeech(const std::string& id);
    void NextScene();
    /// Ends the story.
    void OnTrigger5();

private:
    void Update() override;

    void OnSpeech1();
    void OnSpeech2();
    void OnSpeech3();
    void OnSpeech4();
    void OnTrigger1() { WaitForTap(); }
    void OnTrigger2() { WaitForTap(); }
    void OnTrigger3() { m_bAnimationPlaying = false; }
    void OnTrigger4() { WaitForTap(); }
    void OnChangeSound();

    void StartAnimation();
    void StopAnimation();
    void WaitForTap();
    void SpeakAt(float y, int event);
    Routine ShowDelayedText();
    static float GetWidePos();

    Ref<Timeline> m_Animator;
    Ref<Label> m_MessageLabel;
    /// Unseen: it holds the whole speech, so that the box around it has its final size from the first letter on.
    Ref<Label> m_Center_Guide;
    Ref<Node> m_TapHint;

    std::string m_strCurrentString;
    bool m_bNarrationPlaying = false;
    bool m_bAnimationPlaying = false;
    /// The number of the next tap, and of the last that the story needs.
    int m_nCurrentScene = 1;
    int m_nLastScene = 0;
    Action m_hDelegate;
};
