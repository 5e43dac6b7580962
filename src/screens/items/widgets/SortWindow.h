#pragma once

#include <string>
#include <vector>

#include "screens/items/widgets/SortItem.h"
#include "shell/window/CWindow.h"

/// An inventory's sort menu; whoever opens it reads `m_eItemSort` when it closes.
template <class Key, Key kFirstKey>
class SortWindow : public CWindow {
public:
    void ShowWindow() override {
        for (const auto& button : m_SortButtonList) {
            button->SetCurrentSorting(button->m_eItemSort == m_eItemSort);
            button->m_OnChoose = [this, key = button->m_eItemSort] { OnClickSortBtn(key); };
        }
        CWindow::ShowWindow();
    }

    void OnClickSortBtn(Key key) {
        m_eItemSort = key;
        OnCloseWindow();
    }

    /// Once the menu has closed, sorts the list anew if the key has changed, and names the key on `caption`.
    template <class List>
    void ApplyTo(List& list, Label& caption) const {
        if (m_eItemSort == list.GetSortType()) return;
        SetCurrentSortingLabel(caption);
        list.SetSortType(m_eItemSort);
        list.Refresh(true);
    }

    void Bind(Binder& layout) override {
        CWindow::Bind(layout);
        BIND_FIELDS(layout, m_SortButtonList);
    }

    Key m_eItemSort = kFirstKey;

private:
    void SetCurrentSortingLabel(Label& caption) const {
        for (const auto& button : m_SortButtonList) {
            if (button->m_eItemSort == m_eItemSort) caption.SetText(button->m_Name->GetText());
        }
    }

    std::vector<Ref<SortItem<Key>>> m_SortButtonList;
};
