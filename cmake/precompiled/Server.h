#pragma once

#include "Base.h"
#include "data/records/Records.h"
#include "data/tables/CodeTables.h"
