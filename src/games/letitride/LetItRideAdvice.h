#pragma once
// Let it ride or take the bet back. The computer players decide by it, and
// the practice suggestion, the hint and the tutorial give it as advice.
//
// Three cards ride with a paying pair or trips, and with three suited
// cards that have a good chance at a flush or straight with high cards;
// four cards ride with anything already paying, four to a flush or four
// consecutive ranks, or four of the five ranks ten to ace.

#include "cards/Card.h"

// The decision on the n cards a seat holds (3 at the first decision, 4 at
// the second); any other count takes the bet back.
bool LetItRideWantsToRide(const CardValue* hand, int n);
// The text key of the advice's reason for that decision on that hand.
const char* LetItRideStrategyTextKey(const CardValue* hand, int n, bool letItRide);
