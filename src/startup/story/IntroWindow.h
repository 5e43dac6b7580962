#pragma once

#include "startup/story/IntroStory.h"

/// The story that a new player sees once, before choosing a name.
class IntroWindow : public IntroStory {
public:
    void Init(Action hDelegate);
    Routine DestroyAndShowLoabby();

private:
    std::string SpeechOfEvent(int number) const override;
    void OnTap(int number) override;
};
