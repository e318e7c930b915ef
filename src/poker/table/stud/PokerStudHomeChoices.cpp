#include "poker/table/PokerStudHomeChoices.h"

PokerStudHomeChoices& TheStudHomeChoices() {
    static PokerStudHomeChoices choices;
    return choices;
}
