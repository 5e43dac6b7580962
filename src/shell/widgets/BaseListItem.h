#pragma once

#include "engine/scene/Component.h"

/// A list cell that needs to know which entry it shows. The list sets the index before it fills the cell.
class BaseListItem : public Component {
public:
    int m_nIndex = -1;
};
