#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Shared.h"

struct CHeroData;

/// Opens a hero's detail window, whose arrows walk `neighbours`, or all heroes if there are none.
/// It is hidden again before `onClose` runs.
void ShowHeroDetail(int64_t heroSid, const std::vector<Shared<CHeroData>>& neighbours, Action onClose);
