#pragma once

#include <functional>
#include <string>

#include "screens/social/ranking/RankList.h"
#include "shell/window/CWindow.h"

class Label;

/// The popup that shows the top ranks of any content.
class RankingWindow : public CWindow {
public:
    using OnClose = std::function<void(RankingWindow&)>;

    /// The last four are string ids: the format that writes a value in its unit, the title, and the captions of the
    /// level and value columns.
    void ShowRankingWindow(const RankList::Rows& rows, OnClose onClose, const std::string& unitFormatId,
                           const std::string& titleId, const std::string& typeId, const std::string& valueId);
    void OnCloseWindow() override;

    void Bind(Binder& layout) override;

private:
    Ref<Label> m_TitleLabel;
    Ref<Label> m_TypeLabel;
    Ref<Label> m_ValueLabel;
    Ref<RankList> m_hRankList;
    OnClose m_hDelegate;
};
