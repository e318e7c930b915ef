#pragma once
// The video slots' tutorial panel: betting lines and credits, how lines and
// the bonus pay, cashing out, changing machine, the statistics.

#include "casino/table/CasinoTutorialDialog.h"

constexpr int kMLVSlotTutorialItems = 5;

const CasinoTutorialInfo& MLVSlotTutorialPage();
