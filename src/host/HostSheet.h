#pragma once

#include <functional>
#include <string>

#include "shell/window/CWindow.h"

class Label;
class Sprite;

/// A question from the stand-in phone: a plain sheet at the bottom of the screen, unlike anything of the game's.
class HostSheet : public CWindow {
public:
    struct Question {
        std::string m_strIcon;
        std::string m_strTitle;
        std::string m_strDetail;
        std::string m_strNote;
        std::string m_strAccept;
    };

    /// The answer comes in a later frame.
    static void Ask(const Question& question, std::function<void(bool accepted)> onAnswer);

    void OnCloseWindow() override { Answer(false); }
    void Bind(Binder& layout) override;

private:
    void Update() override;
    void OnAccept() { Answer(true); }
    void Answer(bool accepted);

    Ref<Sprite> m_Icon;
    Ref<Label> m_Title;
    Ref<Label> m_Detail;
    Ref<Label> m_Note;
    Ref<Label> m_AcceptLabel;
    std::function<void(bool)> m_OnAnswer;
};
