#pragma once
// The two pages of the Four Card Poker tutorial: 0 betting, 1 the decision.

struct CasinoTutorialInfo;

const CasinoTutorialInfo& FourCardPokerTutorialPage(int page);
