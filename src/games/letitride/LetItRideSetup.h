#pragma once
// Let It Ride's numbers at the shared stud table: registry, cards, bets,
// orders, block and menus (its StudTableSetup), and where its table draws
// things (the layout). The dealer holds no hand: his row (seat 4) holds the
// two community cards.

#include "games/studtable/display/StudLayout.h"
#include "games/studtable/rules/StudTableSetup.h"

constexpr int kLetItRideGame = 9;
constexpr int kLetItRideTexBase = 3214000;
constexpr int kLetItRideGameMenu = 3214000;
constexpr int kLetItRideActionMenu = 3214001;
constexpr int kLetItRidePlaceLastBetItem = 3214002;
constexpr int kLetItRideTakeItBackItem = 3214003;
constexpr int kLetItRideLetItRideItem = 3214004;
// Choices of the action dialog.
constexpr int kLetItRideRide = 0;
constexpr int kLetItRideTakeBack = 1;
// The community cards' view and places.
constexpr int kLetItRideCommunityView = 3215005;
constexpr int kLetItRideCommunityX[2] = {276, 293};
constexpr int kLetItRideCommunityY = 77;
// The decision panel (170 x 112) and the results panel, moved from the
// screen's centre to the top right, beside the community cards.
constexpr int kLetItRidePanelWidth = 170, kLetItRidePanelHeight = 112;
constexpr int kLetItRidePanelOffsetX = 105, kLetItRidePanelOffsetY = -182;

const StudTableSetup& LetItRideSetup();
const StudLayout& LetItRideLayout();
