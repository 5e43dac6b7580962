/*
 * Switches on pull-to-close for a scroll list and puts its top limit at -200.
 */
#include "screens/heroes/creature/TobbleWindowScroller.h"

#include "engine/layout/Binder.h"

REGISTER_COMPONENT(TobbleWindowScroller);

namespace {

constexpr float kLongestPull = 200;

}  // namespace

TobbleWindowScroller::TobbleWindowScroller() {
    m_bPullToClose = true;
    SetTopLimitPosition(true, -kLongestPull);
}
