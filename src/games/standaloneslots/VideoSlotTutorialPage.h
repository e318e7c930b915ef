#pragma once
// The video slots' tutorial page: five tips of their own, no pictures.

#include "casino/table/CasinoTutorialInfo.h"

constexpr int kVideoSlotTutorialItems = 5;
const CasinoTutorialInfo& VideoSlotTutorialPage();
