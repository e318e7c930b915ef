// Skeleton: the tutorial page is being written.
#include "games/baccarat/BaccaratTutorialPages.h"

namespace BaccaratTutorial {
const CasinoTutorialInfo garTutorialInfoTable[kBaccaratTutorialPages] = {};
}  // namespace BaccaratTutorial

const CasinoTutorialInfo& BaccaratTutorialPage(int) { return BaccaratTutorial::garTutorialInfoTable[0]; }
