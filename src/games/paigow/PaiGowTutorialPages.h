#pragma once
// Pai Gow's two tutorial pages: betting (no hint) and setting the hand
// (the hint applies).

#include "casino/table/CasinoTutorialInfo.h"

const CasinoTutorialInfo& PaiGowTutorialPage(int page);
