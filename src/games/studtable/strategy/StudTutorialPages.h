#pragma once
// The two tutorial pages every stud table shows: betting (no hint yet) and
// the decision (item 1 carries the live advice on the hand). The tables
// differ only in their own tips' texts.

#include "casino/table/CasinoTutorialInfo.h"

struct StudTutorialKeys {
    // The betting page's own tips.
    const char* betInstructions;
    const char* strategy;
    const char* betAnimation;
    // Both pages' game setup tip.
    const char* gameSetup;
    // The decision page's own tips.
    const char* playInstructions;
    const char* status;
    const char* dealAnimation;
    const char* playStatistics;
};

class StudTutorialPages {
public:
    explicit StudTutorialPages(const StudTutorialKeys& keys);
    // Page 1 is the decision; any other page, betting.
    const CasinoTutorialInfo& Page(int page) const { return pages_[page == 1 ? 1 : 0]; }

private:
    CasinoTutorialInfo pages_[2];
};
