#pragma once
// Four Card Poker's numbers at the shared stud table: registry, cards,
// bets, orders, block and menus (its StudTableSetup), and where its table
// draws things (the layout).

#include "games/studtable/display/StudLayout.h"
#include "games/studtable/rules/StudTableSetup.h"

constexpr int kFourCardPokerGame = 6;
constexpr int kFourCardPokerTexBase = 3231000;
constexpr int kFourCardPokerTableView = 65001;
constexpr int kFourCardPokerGameMenu = 3231000;
constexpr int kFourCardPokerActionMenu = 3231001;
constexpr int kFourCardPokerPlaceLastBetItem = 3231002;
constexpr int kFourCardPokerFoldItem = 3231003;
constexpr int kFourCardPokerPlayItem = 3231004;
constexpr int kFourCardPokerPayoffsItem = 3231005;
// Choices of the action dialog.
constexpr int kFourCardPokerFold = 0;
constexpr int kFourCardPokerPlay = 1;
// The room script's cue of the step after a decision (the discard).
constexpr int kFourCardPokerDecisionCue = 2;

const StudTableSetup& FourCardPokerSetup();
const StudLayout& FourCardPokerLayout();
