#pragma once
// Steps every play script takes the same way: where a pot result leads,
// paying back chips nobody could match, the after-hand and tournament lines
// spoken, and handing the table back to the room script.

class PokerGame;
class zebScript;

// Where a pot result leads. A seat's turn makes that seat the current one;
// a result that names no seat ends the round (logged).
enum class PokerPotRoute { kEndOfRound, kLastSeat, kRefund, kTurn };
PokerPotRoute PokerRoutePotResult(PokerGame& table, int result);

// Whether a pot result ends the betting round (the round over, one seat
// left, or a bet nobody could match to hand back).
bool PokerPotRoundOver(int result);

// The pot's refund back in its seat's bank and shown; never a hall-of-fame record.
void PokerPayRefund(PokerGame& table);

// The talker's line about the hand (`talkCode` may become the tournament
// lead's code), or the tournament's last word; `script` goes on when it
// ends (one tick later when nobody speaks).
void PokerSpeakAfterHand(PokerGame& table, zebScript& script, int& talkCode, int talker);
void PokerSpeakTournamentOver(PokerGame& table, zebScript& script, int winner);

// The script's work is done: the room script is cued and drops it.
void PokerHandBackToRoom(zebScript& script);

