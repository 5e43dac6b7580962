#pragma once

#include <cstdint>
#include <vector>

#include "data/enums/eItemPreviewCardMode.h"
#include "engine/core/Action.h"
#include "engine/core/Shared.h"

struct CDiassembleItemInfoResultData;
struct CItemData;

/// The requests that more than one item window sends. `onDone` runs on success, once the store is up to date.
namespace ItemActions {

using Items = std::vector<Shared<CItemData>>;

void SendEquipItemInfo(int64_t itemSid, int64_t heroSid, eItemPreviewCardMode mode, Action onDone);
/// Sends those that are not in that state yet.
void LockStateInfo(Items items, bool lock, Action onDone);
/// Also opens the window with the stones gained, which runs `onClosed` in the end.
void DiassembleItemInfo(const Items& items, Action onDone, Action onClosed);
/// The reply to that: a reply need not list the stones, and then there are none to show.
void ApplyDisassembly(const Items& items, const CDiassembleItemInfoResultData& reply, const Action& onDone,
                      Action onClosed);

/// Tells the player about the first item that cannot be disassembled, if there is one.
bool RefuseDisassembly(const Items& items);

}  // namespace ItemActions
