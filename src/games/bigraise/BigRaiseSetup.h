#pragma once
// Big Raise's numbers at the shared stud table: registry, cards, bets,
// orders, its three-word block and menus (its StudTableSetup), and where
// its table draws things (the layout).

#include "games/studtable/display/StudLayout.h"
#include "games/studtable/rules/StudTableSetup.h"

constexpr int kBigRaiseGameMenu = 3232000;
constexpr int kBigRaiseActionMenu = 3232001;
constexpr int kBigRaisePlaceLastBetItem = 3232002;
constexpr int kBigRaiseRiskAnteItem = 3232003;
constexpr int kBigRaiseRiskBigRaiseItem = 3232004;
constexpr int kBigRaiseAllInItem = 3232005;
constexpr int kBigRaiseFelt = 65000;
constexpr int kBigRaiseActionDialogView = 65002;
constexpr int kBigRaiseActionButtonView = 65006;
constexpr int kBigRaiseHintView = 65007;
// The community cards: the dealer's card view, a row below its hand.
constexpr int kBigRaiseCommunityX = 275;
constexpr int kBigRaiseCommunityY = 150;

const StudTableSetup& BigRaiseSetup();
const StudLayout& BigRaiseLayout();
