#pragma once
// The baccarat tutorial table: one page of the tutorial panel (betting,
// strategy, adjusting a bet, players, game setup, statistics).

#include "casino/table/CasinoTutorialInfo.h"

constexpr int kBaccaratTutorialPages = 1;

// Page 0; any other number gives page 0 too.
const CasinoTutorialInfo& BaccaratTutorialPage(int page);

namespace BaccaratTutorial {
extern const CasinoTutorialInfo garTutorialInfoTable[kBaccaratTutorialPages];
}  // namespace BaccaratTutorial
