#pragma once

#include <string>

#include "engine/scene/Component.h"

class Label;
class Timeline;

/// The story that a new player taps through once, before choosing a name. Its timeline calls the `On...` methods.
class IntroWindow : public Component {
public:
    /// `hDelegate` runs when the story has been told; the last picture stays up.
    void Init(Action hDelegate);
    Routine DestroyAndShowLoabby();

    void Bind(Binder& layout) override;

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
    void OnTrigger5();
    void OnChangeSound();

    void StartAnimation();
    void StopAnimation();
    void WaitForTap();
    void NextScene();
    void PlaySpeech(const std::string& id);
    Routine TypeSpeech();
    static float GetWidePos();

    Ref<Timeline> m_Animator;
    Ref<Label> m_MessageLabel;
    /// Unseen: it holds the whole speech, so that the box around it has its final size from the first letter on.
    Ref<Label> m_Center_Guide;
    Ref<Node> m_TapHint;

    std::string m_strCurrentString;
    bool m_bNarrationPlaying = false;
    bool m_bAnimationPlaying = false;
    /// Counts the taps that have moved the story on, from 1.
    int m_nCurrentScene = 0;
    Action m_hDelegate;
};
