#pragma once
// Stand-in hands for the poker table until the play code of each family
// arrives (it replaces all of this): a deal panel that deals at once, deal
// scripts that deal each family's first cards through PokerGame::DealTo,
// and one play script that antes and bets every seat that can cover the
// hand into the pot, deals the rest of the family's cards, pays the pot to
// the best hand (PokerHand::GetBestHandValue, high only) and removes itself.
// Nobody folds and nobody is asked anything. The unit tests and the
// casino's hidden "--poker-test-hands" switch install them.
//
// A seat plays a hand only when its bank covers the ante and both bets, so
// chips only ever move between the banks and the pot.

#include <memory>

#include "poker/table/core/PokerTableFactory.h"

struct PokerHouseScriptPace {
    int actionTicks = 20;     // between two antes, bets or cards of the play script
    int endOfHandTicks = 150;  // the shown hands stay this long before the next
};

// The factory of the stand-in panels and scripts.
std::unique_ptr<PokerTableFactory> MakePokerHouseScriptFactory(PokerHouseScriptPace pace = {});
// Opens every family and installs the stand-in factory.
void InstallPokerHouseScripts(PokerHouseScriptPace pace = {});
// What a seat must hold to be dealt in: the ante and both bets.
int PokerHouseHandCost(const PokerGame& table);
