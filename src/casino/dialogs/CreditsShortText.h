#pragma once
// What a player is told when a machine took fewer credits than he typed
// into the credit box: how many went in and why not more (the bank held
// too little, or the meter is full). Empty when every credit went in.

#include <cstdint>
#include <string>

#include "shell/Money.h"

// `asked` credits typed, `inserted` taken, with `bankBefore` in the bank
// beforehand and `centsPerCredit` the machine's credit.
std::string CreditsShortText(int64_t asked, int64_t inserted, Money bankBefore, int centsPerCredit);
