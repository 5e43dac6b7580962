/*
 * Collects failed requests and shows one box for all of them. Whatever the answer, Retry sends the
 * whole list again, so the countdown works as well as a tap. Update shows the offer again while
 * requests remain and no message is up.
 */
#include "shell/message/RetryBox.h"

#include "engine/layout/Binder.h"
#include "protocol/InternetData.h"
#include "shell/MainScene.h"
#include "shell/message/MessageBox.h"

REGISTER_COMPONENT(RetryBox);

void RetryBox::Park(const CRetryObject& post) {
    m_hParked.push_back(post);
    Show();
}

// Another message may have taken the box over; the offer comes back when that one has closed.
void RetryBox::Update() {
    if (!m_hParked.empty() && !MainScene::Instance().m_MessageBox.IsVisible()) Show();
}

void RetryBox::Show() {
    MainScene::Instance()
        .ShowMessageBox("#ERROR_DISCONNECTED", eMessageBoxType::OK, "", [this](auto answer) { Retry(answer); })
        .SetTimer(InternetData::RETRY_TIMER_SECOND);
}

void RetryBox::Retry(eMessageBoxResultType answer) {
    if (answer == eMessageBoxResultType::OK) InternetData::RETRY_TIMER_SECOND = 0;
    // The list is emptied before the first request goes out, so one that is parked again during
    // the loop joins a new list and does not disturb this one.
    for (const CRetryObject& post : std::exchange(m_hParked, {})) {
        InternetData::Instance().POST_RETRY(post.strURL, post.hPostData, post.m_OnLoadCompleteMsg);
    }
}
