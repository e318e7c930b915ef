#pragma once
// The plain name of each video poker advice code, for the `#` lines of
// `odds videopoker` (the machine's own texts are whole sentences).

// Codes 36, 43 and 44 name what the machine type makes of them; null for a
// code outside 0-52.
const char* VideoPokerAdviceName(int machineType, int code);
