#pragma once

// What nearly every window includes anyway.

#include "Base.h"
#include "data/SessionData.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/Send.h"
