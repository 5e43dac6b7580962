#pragma once

#include "screens/progress/attendance/AttendCell.h"

class Label;
class Sprite;

/// A day of the present set, with its gift.
class AttendButton : public AttendCell {
public:
    void SetState(AttendState hState) override;
    void SetItem(int nItemCode, int count);

    void Bind(Binder& layout) override;

    Ref<Sprite> m_Item;

private:
    Ref<Node> m_Check;
    Ref<Label> m_CountLabel;
};
