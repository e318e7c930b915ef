#pragma once
// The payoffs item: the call's pay table and the jackpot coin's prizes, as
// the rules pay them, in a message box.

#include <string>

// The text of the box: each table's title, then one line per paying hand,
// best first.
std::string CaribbeanStudPayoffsText();
void ShowCaribbeanStudPayoffs();
