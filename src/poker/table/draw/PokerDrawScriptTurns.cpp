// A seat's turn in a betting round of five-card draw or lowball: the
// computer thinks, decides (a drawing hand is kept before the draw, a lucky
// seat never folds) and says its line; the human gets the betting panel
// with a suggestion and his hand tag; then the action is carried out.

#include "engine/core/zebGlue.h"
#include "poker/PokerAssert.h"
#include "poker/ai/draw/PokerDrawAI.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/draw/PokerLowballAI.h"
#include "poker/table/core/PokerActionExecutor.h"
#include "poker/table/panels/PokerBettingPanel.h"
#include "poker/table/core/PokerBlindPosting.h"
#include "poker/table/core/PokerScriptActions.h"
#include "poker/table/core/PokerScriptSteps.h"
#include "poker/table/draw/PokerDrawPlayScript.h"
#include "poker/table/draw/PokerDrawScriptState.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/core/PokerHandEvents.h"
#include "poker/table/holdem/PokerHoldemScriptSeats.h"
#include "poker/table/holdem/PokerHoldemScriptTalk.h"

namespace drawturns {

// Base wait after an action; it passes through the table's pace setting before use, so the real
// wait can differ.
constexpr int kCarryOutTicks = 20;
constexpr short kNine = 9;

// The cast gives null when the table has no action panel or one of another kind, so callers test
// the result before touching it.
MakePlayDialog* Panel(PokerGame& table) { return dynamic_cast<MakePlayDialog*>(table.GetActionPanel()); }

// Judges the hand with the same evaluation settings that the five-card draw tag uses, even in
// lowball, because the lowball rescue needs to tell a hand with no pair from one with a pair.
PokerHandValueCategory HighCategory(PokerPlayer& seat) {
    return seat.GetLogicalHand().GetBestHandValue(true, true, true, true, false, false, false).GetCategory();
}

}  // namespace drawturns

// Tells whether a hand that the computer would fold is worth keeping for the draw. In five-card
// draw that takes four cards in sequence or four of one suit. In lowball the hand must have no
// pair or just one, and a pair is held to the stricter limit on cards above nine; two pair or
// better does not qualify.
bool PokerDrawPlayScript::DrawingHandRescue(PokerPlayer& seat, bool lowball) {
    const PokerHand hand = seat.GetLogicalHand();
    if (!lowball) return hand.GetLongestSequence() > 3 || hand.GetMostOfOneSuit() > 3;
    const PokerHandValueCategory category = drawturns::HighCategory(seat);
    return (category == PokerHandValue::NoPair && hand.NoCardsHigher(drawturns::kNine, 1)) ||
           (category == PokerHandValue::OnePair && hand.NoCardsHigher(drawturns::kNine, 0));
}

// Asks the AI of the game being played, then overrules a fold that comes before the draw if
// DrawingHandRescue approves the cards. Four hearts facing a bet become a call, and with nothing
// to call they become a check; after the draw the same fold stands. Decide uses this both for
// computer seats and for the human's suggestion.
int PokerDrawPlayScript::AskDecision() {
    PokerDrawScriptState& hand = DrawScriptState();
    int action = lowball_ ? UseLowballAI(table_, hand.playersInPot, hand.playersLeftInPot)
                          : UseDrawAI(table_, hand.playersInPot, hand.playersLeftInPot, 0);
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    if (action == POKER_FOLD && seat && !table_.GetDrawHandState().bDoneDrawYet && DrawingHandRescue(*seat, lowball_))
        action = table_.GetPot().IsCheckOrBetPossible() ? POKER_CHECK : POKER_CALL;
    return action;
}

// The human goes to the decision at once, while a computer seat shows its thinking tag for the
// table's think time first. Decide takes that tag down again.
void PokerDrawPlayScript::StartTurn() {
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    const bool human = seat && seat->GetPlayerType() == PokerSeatView::HUMAN;
    if (seat && !human) HoldemShowPlayTag(*seat, kHoldemTagThinking, 0);
    table_.SetBettingTurn(true);
    SetNextStateTicks(kDecide, human ? 0 : table_.GetThinkSpeed());
}

// Settles the action for a computer seat and moves on to its spoken line, or opens the panel for
// the human and leaves the choice to WaitForHuman. An outside decision, when there is one, takes
// precedence for both kinds of seat.
void PokerDrawPlayScript::Decide() {
    PokerDrawScriptState& hand = DrawScriptState();
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    const int seatNumber = table_.GetCurrentPlayer();
    // A seat that has folded, gone all in or is out never acts: the round ends.
    if (!seat || seat->GetPlayerStatus() != PokerSeatView::ACTIVE) {
        PokerCheck(false, "currentPokerPlayer->GetPlayerStatus() == ACTIVE");
        PokerHandTellFault("a seat that is not ACTIVE was asked to act");
        // The end-of-round result is stored as though the pot had returned it, so routing can
        // carry the hand on instead of waiting for a seat that cannot answer.
        hand.nNextPlayer = PokerPot::ENDOFROUND;
        SetNextStateTicks(kRoute, 0);
        return;
    }
    PokerCheck(table_.GetRuleSet().GetGameNumber() == 0, "pokerGame->GetGameNumber() == DRAW_5_CARD");
    // A negative answer means that nobody outside has decided for this seat.
    const int chosen = PokerHandAskDecision(seatNumber);
    if (seat->GetPlayerType() == PokerSeatView::HUMAN) {
        // The suggestion is worked out before the outside choice is looked at, so it is recorded
        // for the turn in either case.
        hand.nTutorialChoice = AskDecision();
        HoldemHidePlayTags(*seat);
        if (chosen >= 0) {
            // Someone else decides for the human: his voice says it at once.
            hand.nAction = PokerLegalAction(table_.GetPot(), chosen);
            SetNextStateTicks(kCarryOut, 0);
            HoldemSayHumanAction(*seat, hand.nAction);
            return;
        }
        const int suggested = PokerSuggestedButton(hand.nTutorialChoice);
        hand.nAction = 5;
        if (MakePlayDialog* panel = drawturns::Panel(table_)) {
            // Clears a click left from an earlier turn; WaitForHuman would otherwise read it as
            // the answer to this one.
            panel->SetButtonClicked(0);
            PokerDrawExecutor exec(table_);
            panel->Show(static_cast<int>(exec.FigureBestAmount()), !table_.GetDrawHandState().bDoneDrawYet, false,
                        static_cast<short>(suggested));
        }
        SetNextStateTicks(kHumanHandTag, 0);
        return;
    }
    int action = chosen;
    // A seat that is neither human nor computer has no way to decide, so it folds, whatever was
    // chosen from outside.
    if (seat->GetPlayerType() != PokerSeatView::COMPUTER) {
        PokerCheck(false, "0");
        action = POKER_FOLD;
    } else if (action < 0) {
        // The second chance applies just to the AI's own fold; a fold chosen from outside skips
        // this branch. With a call percentage of 30, a roll of 29 saves the hand and a roll of 30
        // leaves the fold in place.
        action = AskDecision();
        // A fold may become a check or call when the seat feels lucky or wins its call roll.
        if (action == POKER_FOLD && (seat->GetIsFeelingLucky() || seat->GetCallPercentage() > random(100)))
            action = table_.GetPot().IsCheckOrBetPossible() ? POKER_CHECK : POKER_CALL;
    }
    // Legality is settled last because the action may come from outside, from the AI or from the
    // overruled fold, and each has to fit the pot as it stands.
    hand.nAction = PokerLegalAction(table_.GetPot(), action);
    HoldemHidePlayTags(*seat);
    SetNextStateTicks(kComputerLine, 0);
}

// Labels the human's cards while the panel is already open, then starts the wait. Lowball has an
// evaluation and a tag of its own, since the hand is valued the other way round.
void PokerDrawPlayScript::ShowHumanHandTag() {
    if (PokerPlayer* seat = table_.GetCurrentPokerPlayer()) {
        if (lowball_)
            seat->ShowLowballHandTag(seat->GetLogicalHand().GetBestHandValue(false, false, true, false, false, false, false));
        else
            HoldemShowHandTag(*seat, seat->GetLogicalHand().GetBestHandValue(true, true, true, true, false, false, false));
    }
    SetNextStateTicks(kWaitForHuman, 0);
}

// Polls for the answer by naming itself as the next state until a button or an outside decision
// gives an action of zero or more. Nothing blocks here, so the rest of the program keeps running
// between looks.
void PokerDrawPlayScript::WaitForHuman() {
    PokerDrawScriptState& hand = DrawScriptState();
    MakePlayDialog* panel = drawturns::Panel(table_);
    // A missing panel counts as button 0, the same as no click, so such a turn can still be
    // answered from outside.
    int action = PokerClickedAction(table_.GetPot(), panel ? panel->GetButtonClicked() : 0);
    // A watcher may answer for the human while the panel waits.
    if (action < 0) action = PokerHandAskDecision(table_.GetCurrentPlayer());
    if (action < 0) {
        SetNextStateTicks(kWaitForHuman, 0);
        return;
    }
    // The click is used up and the panel closed before the action goes on, so a later look at the
    // panel does not find the same answer again.
    if (panel) {
        panel->SetButtonClicked(0);
        panel->Hide();
    }
    hand.nAction = PokerLegalAction(table_.GetPot(), action);
    SetNextStateTicks(kCarryOut, 0);
    if (PokerPlayer* seat = table_.GetCurrentPokerPlayer()) HoldemSayHumanAction(*seat, hand.nAction);
}

// Finds the words for the chosen action before it happens. The executor is called with true and
// its result dropped; what matters here is the talk code read from the hand state afterwards.
// CarryOut calls the executor again with false and takes the next player from that call.
void PokerDrawPlayScript::SayComputerLine() {
    PokerDrawScriptState& hand = DrawScriptState();
    PokerDrawHandState& state = table_.GetDrawHandState();
    PokerDrawExecutor exec(table_);
    switch (hand.nAction) {
        case POKER_CHECK: state.nNextTalk = kDrawTalkCheck; break;
        case POKER_FOLD: state.nNextTalk = kDrawTalkFold; break;
        case POKER_BET: exec.DoBestBet(true, 0); break;
        case POKER_CALL: exec.DoBestCall(true); break;
        case POKER_RAISE: exec.DoBestRaise(true, 0); break;
        default: PokerCheck(false, "0"); break;
    }
    SetNextStateTicks(kCarryOut, 0);
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    PokerHoldemLine line = PokerHoldemLine::kNone;
    if (seat && seat->GetPlayerType() == PokerSeatView::COMPUTER) {
        // The draw has no flop or river: a call is a plain call.
        line = state.nNextTalk == kDrawTalkCall
                   ? PokerHoldemLine::kICall
                   : HoldemActionLine(table_, HoldemTalkOfDraw(state.nNextTalk),
                                      static_cast<long>(table_.GetPot().GetTotalChipsInPot()), hand.playersInPot, 0);
    }
    // A line other than kNone is set only inside the seat check above, so the seat is not null
    // here.
    if (line != PokerHoldemLine::kNone) HoldemSayWithAction(*seat, line);
}

// Performs the action stored in nAction and keeps the pot's answer in nNextPlayer for routing. The
// order matters: the chips put in are read first, the action follows, and the report goes out once
// the pot has changed.
void PokerDrawPlayScript::CarryOut() {
    PokerDrawScriptState& hand = DrawScriptState();
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    const int seatNumber = table_.GetCurrentPlayer();
    const bool beforeDraw = !table_.GetDrawHandState().bDoneDrawYet;
    if (seat) {
        // Cleared on each turn before the draw and set again below for a bet, call or raise, so it
        // reflects the seat's latest turn: a check or a fold leaves it at 0.
        if (beforeDraw) seat->bVoluntaryBetBeforeDraw = 0;
        HoldemHideHandTags(*seat);
    }
    table_.HideHoldemHintText();
    // This has to be read before the pot changes, because TellAct is handed the earlier figure
    // along with the action.
    const long before = PutIn(seat ? seat->GetPlayerPotIndex() : -1);
    PokerDrawExecutor exec(table_);
    PokerPot& pot = table_.GetPot();
    const bool puttingIn = hand.nAction == POKER_BET || hand.nAction == POKER_CALL || hand.nAction == POKER_RAISE;
    if (puttingIn && beforeDraw && seat) seat->bVoluntaryBetBeforeDraw = 1;
    switch (hand.nAction) {
        case POKER_CHECK:
            hand.nNextPlayer = pot.Check();
            if (seat) HoldemShowPlayTag(*seat, kHoldemTagCheck, 0);
            break;
        case POKER_BET: hand.nNextPlayer = exec.DoBestBet(false, 0); break;
        case POKER_CALL: hand.nNextPlayer = exec.DoBestCall(false); break;
        case POKER_RAISE: hand.nNextPlayer = exec.DoBestRaise(false, 0); break;
        case POKER_FOLD:
            if (seat) {
                seat->SetPlayerStatus(PokerSeatView::FOLDED);
                seat->HideAllCardsInHand();
                HoldemShowPlayTag(*seat, kHoldemTagFold, 0);
                // The cards join the pile but stay listed in the hand until the table is cleared.
                zebList* cards = seat->GetHand();
                // Runs from the last card to the first, so the last one listed reaches the pile
                // first; a hand without a list gives a count of 0 and skips the loop.
                for (int i = (cards ? cards->Size() : 0) - 1; i >= 0; --i)
                    if (table_.GetDiscardPile()) table_.GetDiscardPile()->AddToBack(cards->At(i));
            }
            hand.nNextPlayer = pot.Fold();
            // Only the count of seats still in drops; playersInPot keeps the number that began,
            // and AskDecision passes both to the AI.
            --hand.playersLeftInPot;
            break;
        default: PokerCheck(false, "0"); break;
    }
    if (puttingIn) table_.MakePotChipNoise();
    TellAct(seatNumber, hand.nAction, before);
    // The betting after the draw over: the hand is decided now, not when the
    // showdown begins after the pause.
    if (!beforeDraw && PokerPotRoundOver(hand.nNextPlayer)) table_.MarkHandDecided();
    SetNextStateTicks(kRoute, table_.GetPaceTicks(drawturns::kCarryOutTicks));
}
