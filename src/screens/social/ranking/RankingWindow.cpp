/*
 * Captions a popup, shows it and fills its list with rows supplied by the caller; it sends no
 * request of its own. Closing informs the caller first and then runs the base class's closing.
 */
#include "screens/social/ranking/RankingWindow.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "shell/GetString.h"

REGISTER_COMPONENT(RankingWindow);

void RankingWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_TitleLabel, m_TypeLabel, m_ValueLabel, m_hRankList);
}

void RankingWindow::ShowRankingWindow(const RankList::Rows& rows, OnClose onClose, const std::string& unitFormatId,
                                      const std::string& titleId, const std::string& typeId,
                                      const std::string& valueId) {
    m_TitleLabel->SetText(GetString(titleId));
    m_TypeLabel->SetText(GetString(typeId));
    m_ValueLabel->SetText(GetString(valueId));
    m_hDelegate = std::move(onClose);
    ShowWindow();
    m_hRankList->Init(rows, unitFormatId);
}

void RankingWindow::OnCloseWindow() {
    // Comes first so that the callback receives the window before the base class has closed it.
    Invoke(m_hDelegate, *this);
    CWindow::OnCloseWindow();
}
