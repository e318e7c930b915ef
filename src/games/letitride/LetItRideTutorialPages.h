#pragma once
// Let It Ride's two tutorial pages: 0 while betting, 1 at a decision.

struct CasinoTutorialInfo;

const CasinoTutorialInfo& LetItRideTutorialPage(int page);
