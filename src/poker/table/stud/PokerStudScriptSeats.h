#pragma once
// Which seats the stud scripts' steps take: still in the hand, dealt to,
// a computer or the human; and the waits read from the shell's speed.

#include "poker/players/PokerPlayer.h"

// Playing and not folded.
inline bool StudSeatStillIn(PokerPlayer* p) {
    return p && p->GetPlayerStatus() != PokerSeatView::NOTPLAYING && p->GetPlayerStatus() != PokerSeatView::FOLDED;
}
// ACTIVE or ALLIN: the seat is dealt its cards.
inline bool StudSeatDealt(PokerPlayer* p) {
    return p && (p->GetPlayerStatus() == PokerSeatView::ACTIVE || p->GetPlayerStatus() == PokerSeatView::ALLIN);
}
inline bool StudSeatComputer(PokerPlayer* p) { return p && p->GetPlayerType() == PokerSeatView::COMPUTER; }
inline bool StudSeatHuman(PokerPlayer* p) { return p && p->GetPlayerType() == PokerSeatView::HUMAN; }

// The shell's speed setting as a wait in seconds: 0 to 2 give it plus
// `extra`, anything else `otherwise`.
int StudSpeedSeconds(int extra, int otherwise);
