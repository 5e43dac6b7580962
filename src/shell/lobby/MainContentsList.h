#pragma once

#include "shell/widgets/ScrollList.h"

/// The lobby's row of cards, one for each kind of content.
class MainContentsList : public ScrollList {
public:
    bool IsUseBossWar() const { return m_bUseBossWar; }

    void Bind(Binder& layout) override;

    std::vector<Ref<Node>> m_ContentsList;

private:
    void Awake() override;

    bool m_bUseBossWar = true;
};
