#include "games/threecardpoker/ThreeCardPokerSpec.h"

const StudLayout& ThreeCardPokerLayout() {
    static const StudLayout layout;
    return layout;
}
