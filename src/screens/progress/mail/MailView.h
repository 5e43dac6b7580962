/*
 * Declares the window for a single mail or notice, which it identifies by a pair of numbers kept
 * in two fields. Claiming and deleting take no arguments: both hand the stored pair to
 * RecvMailInfo and differ in the mode string alone. The caller's callback is held as a member, so
 * it can run long after ShowMailView has returned.
 */
#pragma once

#include "shell/window/CWindow.h"

class ImageLoader;
class Label;
class MailAttachment;
class ScrollList;
struct CMailData;

/// One mail or notice, opened.
class MailView : public CWindow {
public:
    using OnClose = std::function<void(MailView&)>;

    /// When there is no such entry, `hDelegate` runs at once and nothing opens.
    void ShowMailView(OnClose hDelegate, int64_t nMailSID, int nNoticeSID);
    void OnReceiveItem() { RecvMailInfo(m_nMailSID, m_nNoticeSID, "RECV"); }
    void OnDelete() { RecvMailInfo(m_nMailSID, m_nNoticeSID, "DEL"); }
    void OnOpenURL();
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

private:
    void ShowBody(const std::string& text);
    void ShowImage(const CMailData& mail);
    void ShowAttachments(const CMailData& mail);
    void ShowButtons(const CMailData& mail);
    void ShowExpiry(const CMailData& mail);
    void MarkRead(const CMailData& mail) const;
    void RecvMailInfo(int64_t nMailSID, int nNoticeSID, const std::string& strMode);

    Ref<Label> m_TitleLabel;
    Ref<Label> m_MessageLabelTop;
    Ref<Label> m_MessageLabelBottom;
    Ref<Label> m_ExpireLabel;
    Ref<ImageLoader> m_ImageLoader;
    Ref<ScrollList> m_MailViewScroller;
    Ref<Node> m_ItemArea;
    std::vector<Ref<MailAttachment>> m_AttachmentList;
    Ref<Node> m_ButtonSet_Item;
    Ref<Node> m_ButtonSet_Text;
    Ref<Node> m_ButtonSet_URL;
    Ref<Node> m_ButtonSet_Text_Protect;
    Ref<Node> m_ButtonSet_URL_Protect;

    OnClose m_hDelegate;
    // OnReceiveItem and OnDelete read this pair at the moment they run, so it has to match the
    // entry on display by then.
    int64_t m_nMailSID = 0;
    int m_nNoticeSID = 0;
    Text m_strURL = "";
};
