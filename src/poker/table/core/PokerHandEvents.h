#pragma once
// What a poker hand tells those who watch it (the tests' hand driver, the
// odds tool's arena and its trace), and who may decide for a seat in place
// of its computer player or the human's panel. One table plays at a time,
// so the hooks are the program's; each may be left empty.

#include <functional>

// Action codes as the decisions give them, and the forced bets.
enum PokerHandAct : int {
    kPokerActFold = 0,
    kPokerActCheck = 1,
    kPokerActBet = 2,
    kPokerActCall = 3,
    kPokerActRaise = 4,
    kPokerActBlind = 5,
    kPokerActAnte = 6,
    kPokerActBringIn = 7,
};

struct PokerHandEvents {
    // A card has been dealt: seat -1 is the widow; face 0-51 as the deck numbers it.
    std::function<void(int seat, int face)> onDeal;
    // A seat acted; `chips` it put in with that action (0 for a check or fold).
    std::function<void(int seat, int action, long chips)> onAct;
    // Chips nobody could match went back to the seat.
    std::function<void(int seat, long chips)> onRefund;
    // The seat was paid from the pot (each share of each side pot).
    std::function<void(int seat, long chips)> onWin;
    // The play script ended (the pot is paid).
    std::function<void()> onHandEnd;
    // A seat was given a line to say (the family's own line number).
    std::function<void(int seat, int line)> onLine;
    // Something the scripts found wrong and went round (logged as well).
    std::function<void(const char* what)> onFault;
    // A seat threw a card at the draw (face 0-51).
    std::function<void(int seat, int face)> onThrow;
    // The discard pile was shuffled to be dealt again; `cards` in the pile.
    std::function<void(int cards)> onReshuffle;
    // The cards a seat throws at the draw: bit i for hand position i, or -1
    // to let its own player (or the human's panel) choose.
    std::function<int(int seat)> discards;
    // An action code 0-4 for the seat to act, or -1 to let its own player
    // decide. Asked for computers and the human alike.
    std::function<int(int seat)> decide;
};

PokerHandEvents& ThePokerHandEvents();

// Helpers for the scripts: each calls the hook when it is set.
void PokerHandTellDeal(int seat, int face);
void PokerHandTellAct(int seat, int action, long chips);
void PokerHandTellRefund(int seat, long chips);
void PokerHandTellWin(int seat, long chips);
void PokerHandTellEnd();
void PokerHandTellLine(int seat, int line);
// Logs `what` and tells the watcher.
void PokerHandTellFault(const char* what);
int PokerHandAskDecision(int seat);
void PokerHandTellThrow(int seat, int face);
void PokerHandTellReshuffle(int cards);
int PokerHandAskDiscards(int seat);
