#pragma once

#include <vector>

#include "engine/scene/Component.h"

class AttendCell;
class Sprite;

/// The six days of one set, and the prize at their end.
class AttendProgress : public Component {
public:
    void SetPrize(int itemCode);
    void SetProgress(int nProgress);
    /// The cell that the next claim fills.
    AttendCell& GetCurrentCell() const;

    void Bind(Binder& layout) override;

private:
    std::vector<Ref<AttendCell>> m_ItemList;
    Ref<Sprite> m_RewardIcon;
    Ref<Node> m_Check;
    int m_nProgress = 0;
};
