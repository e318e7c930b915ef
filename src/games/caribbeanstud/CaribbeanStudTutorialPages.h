#pragma once
// The two pages of the Caribbean Stud tutorial: 0 betting, 1 the decision.

struct CasinoTutorialInfo;

const CasinoTutorialInfo& CaribbeanStudTutorialPage(int page);
