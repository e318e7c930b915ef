#pragma once
// How frightening a five-card stud seat's up cards look, 0 to 10, by the
// cards in its hand (2-5). A pair below tens on the last card says nothing
// new: the index keeps `previous`.

#include "poker/PokerHand.h"

short FiveStudScareCardIndex(const PokerHand& up, int cards, short previous);
