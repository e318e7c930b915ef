#pragma once
// The reel slots' tutorial page: five tips, no pictures.

#include "casino/table/CasinoTutorialInfo.h"

constexpr int kSlotTutorialItems = 5;
const CasinoTutorialInfo& SlotTutorialPage();
