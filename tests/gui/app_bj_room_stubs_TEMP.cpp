// TEMPORARY: the test programs link before the blackjack room lands.
// Delete this file once BlackjackRoom.cpp is on main.
#include "../games/blackjack/bj_entry_stubs_TEMP.cpp"
