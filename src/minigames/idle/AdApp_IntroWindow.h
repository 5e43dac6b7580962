#pragma once

#include "startup/story/IntroStory.h"

/// The story before the idle game, shown at every start; it can be skipped once there is a save.
class AdApp_IntroWindow : public IntroStory {
public:
    void Init(Action onEnd);
    void OnSkip() { OnTrigger5(); }

    void Bind(Binder& layout) override;

private:
    std::string SpeechOfEvent(int number) const override;
    void OnTap(int number) override;

    Ref<Node> m_SkipButton;
};
