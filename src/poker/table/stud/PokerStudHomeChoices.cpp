/*
 * Holds the program's single set of stud home-game hooks, created on first use.
 */
#include "poker/table/stud/PokerStudHomeChoices.h"

PokerStudHomeChoices& TheStudHomeChoices() {
    static PokerStudHomeChoices choices;
    return choices;
}
