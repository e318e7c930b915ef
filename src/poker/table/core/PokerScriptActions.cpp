/*
 * Translates between the action codes, the betting panel's button values and what the pot can take
 * at the moment. Both functions given the pot first ask whether a check or bet is possible, and
 * that one answer picks between check and call or between bet and raise. Nothing is kept between
 * calls.
 */
#include "poker/table/core/PokerScriptActions.h"

#include "poker/PokerAssert.h"
#include "poker/PokerPot.h"
#include "poker/ai/holdem/PokerHoldemAI.h"

namespace scriptactions {

constexpr int kClickCallOrCheck = 1;
constexpr int kClickRaiseOrOpen = 2;
constexpr int kClickFold = 3;

}  // namespace scriptactions

int PokerLegalAction(const PokerPot& pot, int action) {
    const bool free = pot.IsCheckOrBetPossible();
    switch (action) {
        case POKER_FOLD: return POKER_FOLD;
        case POKER_CHECK:
        case POKER_CALL: return free ? POKER_CHECK : POKER_CALL;
        case POKER_BET:
        case POKER_RAISE:
            if (free) return POKER_BET;
            // With a bet to match and no raise allowed, a wish to bet or raise becomes a call, so
            // the seat stays in the hand.
            return pot.IsRaisePossible() ? POKER_RAISE : POKER_CALL;
        // If execution goes on past the failed check, an unknown code costs the seat no chips: it
        // checks when that is free and folds otherwise.
        default: PokerCheck(false, "0"); return free ? POKER_CHECK : POKER_FOLD;
    }
}

int PokerClickedAction(const PokerPot& pot, int clicked) {
    const bool free = pot.IsCheckOrBetPossible();
    switch (clicked) {
        case scriptactions::kClickRaiseOrOpen: return free ? POKER_BET : POKER_RAISE;
        case scriptactions::kClickCallOrCheck: return free ? POKER_CHECK : POKER_CALL;
        case scriptactions::kClickFold: return POKER_FOLD;
        default: return -1;
    }
}

int PokerSuggestedButton(int decision) {
    switch (decision) {
        case POKER_BET:
        case POKER_RAISE: return scriptactions::kClickRaiseOrOpen;
        case POKER_CHECK:
        case POKER_CALL: return scriptactions::kClickCallOrCheck;
        case POKER_FOLD: return scriptactions::kClickFold;
        default: PokerCheck(false, "0"); return 0;
    }
}
