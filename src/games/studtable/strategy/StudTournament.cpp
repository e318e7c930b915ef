#include "games/studtable/strategy/StudTournament.h"

bool StudNeedsComeback(double highestBank, double bank) {
    if (highestBank <= 0) return false;
    return (highestBank - bank) / highestBank >= 0.5;
}

bool StudExtendsLead(double highestBank, double bank, double lead) {
    if (highestBank <= 0 || bank < highestBank) return false;
    return lead / highestBank >= 0.25;
}
