#pragma once

#include "shell/widgets/ScrollList.h"

/// Scrolls the creature's page, and closes its window when the page is pulled far down.
class TobbleWindowScroller : public ScrollList {
public:
    TobbleWindowScroller();
};
