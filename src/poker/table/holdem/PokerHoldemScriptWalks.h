#pragma once
// The hold'em scripts' walks round the table: each goes one round at most.

class PokerGame;
class PokerPlayer;

bool HoldemSeatInHand(PokerPlayer* p);  // status not NOTPLAYING
bool HoldemSeatActive(PokerPlayer* p);  // status ACTIVE
// The first seat after `from`, wrapping (`from` itself last), that passes
// `keep`; -1 when none does.
int HoldemNextSeat(PokerGame& table, int from, bool (*keep)(PokerPlayer*));
// The seat's shell player sits the hands out (or the seat has none).
bool PokerSeatSitsOut(int seat);
