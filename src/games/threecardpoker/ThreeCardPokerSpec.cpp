/*
 * Builds one shared spec with the game number and texBase on first call.
 */
#include "games/threecardpoker/ThreeCardPokerSpec.h"

const StudTableSpec& ThreeCardPokerSpec() {
    static const StudTableSpec spec = [] {
        StudTableSpec s;
        s.game = kThreeCardPokerGame;
        s.texBase = kThreeCardPokerTexBase;
        return s;
    }();
    return spec;
}
