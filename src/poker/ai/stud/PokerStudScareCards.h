#pragma once
// How frightening a stud seat's up cards look to the others, 0 (nothing) to
// 10 (a made hand showing), by the cards in its hand. A middling pair late in
// the hand says nothing new: the index keeps `previous`.

#include "poker/PokerHand.h"

// Seven-card stud; `baseball` when threes and nines are wild.
short SevenStudScareCardIndex(const PokerHand& up, int cards, bool baseball, short previous);
// Stud high-low, where low cards frighten too.
short SevenStudHiLoScareCardIndex(const PokerHand& up, int cards, short previous);
