#pragma once
// Three Card Poker's numbers at the shared stud table: registry, cards,
// bets, orders, block and menus (its StudTableSetup), and where its table draws
// things (the layout).

#include "games/studtable/display/StudLayout.h"
#include "games/studtable/rules/StudTableSetup.h"

constexpr int kThreeCardPokerGame = 15;
constexpr int kThreeCardPokerTexBase = 3215000;
constexpr int kThreeCardPokerGameMenu = 3215000;
constexpr int kThreeCardPokerActionMenu = 3215001;
constexpr int kThreeCardPokerPlaceLastBetItem = 3215002;
constexpr int kThreeCardPokerFoldItem = 3215003;
constexpr int kThreeCardPokerPlayItem = 3215004;
constexpr int kThreeCardPokerPayoffsItem = 3215005;
// Choices of the action dialog.
constexpr int kThreeCardPokerFold = 0;
constexpr int kThreeCardPokerPlay = 1;

const StudTableSetup& ThreeCardPokerSetup();
const StudLayout& ThreeCardPokerLayout();
