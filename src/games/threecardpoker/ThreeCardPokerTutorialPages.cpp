#include "games/threecardpoker/ThreeCardPokerTutorialPages.h"

#include "casino/table/CasinoTutorialInfo.h"

const CasinoTutorialInfo& ThreeCardPokerTutorialPage(int) {
    static const CasinoTutorialInfo page{};
    return page;
}
