#pragma once

#include <string>

#include "engine/scene/Component.h"

class Button;
class Label;

/// The lobby's strip that shows the server's notices in turn, or tips while there are none.
class NoticeTicker : public Component {
public:
    void Restart();
    /// Opens the notice that is showing.
    void ShowNotice();

    void Bind(Binder& layout) override;

private:
    void OnEnable() override { Restart(); }

    std::string NextMessage();
    Routine Run();

    /// Takes a tap only while a notice shows, since a tip opens nothing.
    Ref<Button> m_NoticeButton;
    Ref<Label> m_NoticeMessageLabel;
    Ref<Node> m_MessageSlide;
    /// The place of what is showing, counted from 1.
    int m_nNoticeID = 0;
    /// 0 for a tip.
    int m_nNoticeSID = 0;
};
