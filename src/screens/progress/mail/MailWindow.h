#pragma once

#include "shell/window/CWindow.h"

class MailList;

/// The mail box: mail and notices, the newest first.
class MailWindow : public CWindow {
public:
    /// Also asks the server for fresh mail.
    void ShowMailWindow();
    void Refresh();

    void Bind(Binder& layout) override;

private:
    Ref<Node> m_EmptyMessage;
    Ref<MailList> m_MailList;
};
