#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Node.h"

class SpriteAnimator;

/// One skill zoom, from when it is asked for until it has been played.
struct ZoomCharacterInfo {
    Ref<Node> hCharacterTransform;
    /// Stepped by hand while game time stands still; may be empty.
    Ref<SpriteAnimator> hAnimator;
    Ref<Node> hTeamTransform;
    float fTeamDiection = 1;
    Action hStartAction;
    Action hEndAction;
    /// At the closest point.
    Action hMiddleAction;
    /// Game seconds for which the camera stays close.
    float fStopMotionTime = 0.33f;

    bool bStarted = false;
    /// The camera as the zoom found it.
    float fBaseSize = 0;
    Vec2 hBasePosition;
    /// How far the zoom has come, whether or not the option lets the camera follow.
    float fSize = 0;
};
