/*
 * Passes news of a hand from the scripts to whoever has set a hook, through one shared set of
 * hooks. The Tell functions do nothing further when theirs is empty, while the Ask functions
 * return an answer.
 */
#include "poker/table/core/PokerHandEvents.h"

#include "platform/base/DebugLog.h"

// Built at the first call and shared by all callers, so a hook set through this reference takes
// effect at once.
PokerHandEvents& ThePokerHandEvents() {
    static PokerHandEvents events;
    return events;
}

void PokerHandTellDeal(int seat, int face) {
    if (auto& f = ThePokerHandEvents().onDeal) f(seat, face);
}
void PokerHandTellAct(int seat, int action, long chips) {
    if (auto& f = ThePokerHandEvents().onAct) f(seat, action, chips);
}
void PokerHandTellRefund(int seat, long chips) {
    if (auto& f = ThePokerHandEvents().onRefund) f(seat, chips);
}
void PokerHandTellWin(int seat, long chips) {
    if (auto& f = ThePokerHandEvents().onWin) f(seat, chips);
}
void PokerHandTellEnd() {
    if (auto& f = ThePokerHandEvents().onHandEnd) f();
}
int PokerHandAskDecision(int seat) {
    auto& f = ThePokerHandEvents().decide;
    // -1 stands for no answer, because 0 is already the code for a fold.
    return f ? f(seat) : -1;
}
void PokerHandTellLine(int seat, int line) {
    if (auto& f = ThePokerHandEvents().onLine) f(seat, line);
}
void PokerHandTellFault(const char* what) {
    DebugString("Poker: %s\n", what);
    if (auto& f = ThePokerHandEvents().onFault) f(what);
}
void PokerHandTellThrow(int seat, int face) {
    if (auto& f = ThePokerHandEvents().onThrow) f(seat, face);
}
void PokerHandTellReshuffle(int cards) {
    if (auto& f = ThePokerHandEvents().onReshuffle) f(cards);
}
int PokerHandAskDiscards(int seat) {
    auto& f = ThePokerHandEvents().discards;
    // -1 again, since 0 would mean throwing no cards.
    return f ? f(seat) : -1;
}
