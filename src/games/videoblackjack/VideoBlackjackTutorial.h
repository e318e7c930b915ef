#pragma once
// The video blackjack tutorial pages: 0 between games, 1 while the player
// decides (items 0 and 1 then carry the machine's advice).

struct CasinoTutorialInfo;

constexpr int kVBTutorialBetweenItems = 5;
constexpr int kVBTutorialPlayingItems = 6;

const CasinoTutorialInfo& VideoBlackjackTutorialPage(int page);
int VideoBlackjackTutorialItems(int page);
