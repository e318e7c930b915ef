#pragma once
// The craps table's one tutorial page: betting and strategy (their texts
// replaced by live advice), then the table's own tips.

#include "casino/table/CasinoTutorialInfo.h"

const CasinoTutorialInfo& CrapsTutorialPage();
