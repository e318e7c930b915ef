#pragma once
// The two pages of the Three Card Poker tutorial: 0 betting, 1 the decision.

struct CasinoTutorialInfo;

constexpr int kThreeCardPokerTutorialItems = 11;

const CasinoTutorialInfo& ThreeCardPokerTutorialPage(int page);
