#pragma once
// Cards written as short codes, "AS KD TH 9C" (or "10H"): a rank of 2-9, T
// or 10, J, Q, K, A and a suit of C, D, H, S, either case, separated by
// blanks. Used by the tools and by the deck a walk stacks from Casino.ini,
// so every text is untrusted: a bad code or a repeated card is an error.

#include <string>
#include <vector>

#include "poker/PokerCard.h"

// The cards of `text` in order, or false with `error` saying which word is
// wrong. An empty text is an empty list.
bool ParsePokerCards(const std::string& text, std::vector<PokerCard>& cards, std::string& error);

// "AS", "TH": the code of a standard card, "??" for anything else.
std::string PokerCardCode(PokerCard card);

// 0-51 for a standard card (suit block clubs, diamonds, hearts, spades; two
// to ace inside), -1 for anything else; and back.
int PokerCardIndex(PokerCard card);
PokerCard PokerCardFromIndex(int index);
constexpr int kPokerStandardCards = 52;

// The table deck's face of a card, 0-51: blocks of spades, clubs, diamonds,
// hearts, each from the ace to the king; -1 for no standard card. And back.
int PokerTableFaceOf(PokerCard card);
PokerCard PokerCardOfTableFace(int face);
