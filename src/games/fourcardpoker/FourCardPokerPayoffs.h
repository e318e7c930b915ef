#pragma once
// The payoffs item: the ante bonus and Aces Up pay tables, as the rules
// pay them, in a message box.

#include <string>

// The text of the box: each table's title, then one line per paying hand,
// best first.
std::string FourCardPokerPayoffsText();
void ShowFourCardPokerPayoffs();
