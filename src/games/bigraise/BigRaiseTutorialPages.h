#pragma once
// The two pages of the Big Raise tutorial: 0 betting, 1 the decision.

struct CasinoTutorialInfo;

const CasinoTutorialInfo& BigRaiseTutorialPage(int page);
