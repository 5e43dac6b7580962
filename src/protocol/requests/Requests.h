#pragma once

// Every request type. A screen includes only the header of its own feature.

#include "protocol/requests/AccountRequests.h"
#include "protocol/requests/ArenaRequests.h"
#include "protocol/requests/BossWarRequests.h"
#include "protocol/requests/ClanRequests.h"
#include "protocol/requests/CraftRequests.h"
#include "protocol/requests/HeroRequests.h"
#include "protocol/requests/ItemRequests.h"
#include "protocol/requests/MiniGameRequests.h"
#include "protocol/requests/RewardRequests.h"
#include "protocol/requests/ShopRequests.h"
#include "protocol/requests/SpecialDungeonRequests.h"
#include "protocol/requests/StoreRequests.h"
#include "protocol/requests/StoryRequests.h"
#include "protocol/requests/VillageRequests.h"
