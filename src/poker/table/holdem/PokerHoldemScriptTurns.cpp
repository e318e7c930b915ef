// A seat's turn in a hold'em betting round: the computer thinks, decides
// and says its line; the human gets the betting panel with a suggestion, his
// hand tags and the board's hint; then the action is carried out.

#include "casino/table/CasinoTutorialDialog.h"
#include "engine/core/zebGlue.h"
#include "engine/text/zebStrings.h"
#include "poker/PokerAssert.h"
#include "poker/ai/home/PokerCincinnatiAI.h"
#include "poker/ai/home/PokerCrissCrossAI.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/table/core/PokerActionExecutor.h"
#include "poker/table/panels/PokerBettingPanel.h"
#include "poker/table/core/PokerBlindPosting.h"
#include "poker/table/panels/PokerBettingTutorial.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/core/PokerHandEvents.h"
#include "poker/table/holdem/PokerHoldemPlayScript.h"
#include "poker/table/holdem/PokerHoldemScriptSeats.h"
#include "poker/table/holdem/PokerHoldemScriptState.h"
#include "poker/table/holdem/PokerHoldemScriptTalk.h"
#include "poker/table/core/PokerScriptActions.h"
#include "poker/table/core/PokerScriptSteps.h"
#include "poker/table/core/PokerCarryOutAction.h"

namespace holdemturns {

// The wait after an action is carried out, put through the table's pace before it is used.
constexpr int kCarryOutTicks = 20;
constexpr int kCincinnatiGameNumber = 5;
constexpr int kCrissCrossGameNumber = 6;

// Null when the table's action panel is of another kind or absent, so each caller tests the result
// before using it.
MakePlayDialog* Panel(PokerGame& table) { return dynamic_cast<MakePlayDialog*>(table.GetActionPanel()); }

const char* LookUp(const char* key) { return GSS(key); }

}  // namespace holdemturns

// Picks the AI from the table and passes it the widow size and both player counts. Decide calls
// this for a computer's move and also for the human, whose answer is used as advice.
int PokerHoldemPlayScript::AskDecision(int seat) {
    PokerHoldemScriptState& hand = HoldemScriptState();
    const int widow = table_.GetHoldemHandState().cardsInWidow;
    // The widow home games play on the hold'em scripts with their own players.
    if (table_.GetGameNumber() == holdemturns::kCincinnatiGameNumber)
        return UseCincinnatiAI(table_, widow, hand.playersInPot, hand.playersLeftInPot);
    if (table_.GetGameNumber() == holdemturns::kCrissCrossGameNumber)
        return UseCrissCrossAI(table_, widow, hand.playersInPot, hand.playersLeftInPot);
    // Reached only when neither home game matched above. Those two must be tested first, because
    // they run through this same script and would otherwise get the hold'em AI that game_ names.
    switch (game_) {
        case PokerHoldemGame::kTexas: return UseTexasHoldemAI(table_, widow, hand.playersInPot, hand.playersLeftInPot);
        case PokerHoldemGame::kOmaha: return UseOmahaHoldemAI(table_, widow, hand.playersInPot, hand.playersLeftInPot);
        // The high-low AI is asked after checking that the rule set is high-low, played without
        // declaring, with eights or better for low.
        case PokerHoldemGame::kOmahaHighLow:
            PokerCheck(table_.GetRuleSet().GetHighlowType() == PokerGameRuleSet::HIGHLOW,
                       "pokerGame->GetHighlowType() == HIGHLOW");
            PokerCheck(table_.GetRuleSet().GetHighlowRules() == PokerGameRuleSet::NODECLARE_EIGHTSORBETTER,
                       "pokerGame->GetHighlowRules() == NODECLARE_EIGHTSORBETTER");
            return UseOmahaHoldemHiLoAI(table_, widow, hand.playersInPot, hand.playersLeftInPot);
    }
    // Reached only when game_ holds none of the three kinds; folding puts no chips in.
    return POKER_FOLD;
}

// Fits an action to what the pot allows. Decide and WaitForHuman store a choice in nAction only
// after it has passed through here, whether it came from an AI, the panel or a watcher, so a new
// source of choices must do the same.
int PokerHoldemPlayScript::Legal(int action) { return PokerLegalAction(table_.GetPot(), action); }

// Opens a turn. A computer shows its thinking tag for the table's think speed; the human gets no
// wait, because deciding only opens his panel. Decide takes the tag down again, so the two belong
// together.
void PokerHoldemPlayScript::StartTurn() {
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    const bool human = seat && seat->GetPlayerType() == PokerSeatView::HUMAN;
    if (seat && !human) HoldemShowPlayTag(*seat, kHoldemTagThinking, 0);
    table_.SetBettingTurn(true);
    SetNextStateTicks(kDecide, human ? 0 : table_.GetThinkSpeed());
}

// Splits the turn into four ways on: a seat that can't act goes straight to kRoute, a human
// decided for by someone else to kCarryOut, a human deciding himself to kHumanHints, and a
// computer to kComputerLine.
void PokerHoldemPlayScript::Decide() {
    PokerHoldemScriptState& hand = HoldemScriptState();
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    const int seatNumber = table_.GetCurrentPlayer();
    // A seat that has folded, gone all in or is out never acts: the round ends.
    if (!seat || seat->GetPlayerStatus() != PokerSeatView::ACTIVE) {
        PokerCheck(false, "pokerGame->GetCurrentPokerPlayer()->GetPlayerStatus() == ACTIVE");
        PokerHandTellFault("a seat that is not ACTIVE was asked to act");
        // Marking the round as ended before routing keeps this seat from being asked again. No
        // action is stored or carried out for it.
        hand.nNextPlayer = PokerPot::ENDOFROUND;
        SetNextStateTicks(kRoute, 0);
        return;
    }
    // A negative answer means nobody outside has decided for this seat; any other value is the
    // action to take.
    const int chosen = PokerHandAskDecision(seatNumber);
    if (seat->GetPlayerType() == PokerSeatView::HUMAN) {
        // The AI is asked about the human's hand too. Its answer is kept as the tutorial's choice
        // and becomes the suggested button below; it is not played for him.
        hand.nTutorialChoice = AskDecision(seatNumber);
        HoldemHidePlayTags(*seat);
        if (chosen >= 0) {
            // Someone else decides for the human: his voice says it at once.
            hand.nAction = Legal(chosen);
            SetNextStateTicks(kCarryOut, 0);
            HoldemSayHumanAction(*seat, hand.nAction);
            return;
        }
        const int suggested = PokerSuggestedButton(hand.nTutorialChoice);
        if (MakePlayDialog* panel = holdemturns::Panel(table_)) {
            panel->SetButtonClicked(0);
            PokerHoldemExecutor exec(table_);
            // With no widow cards out, the noOpen argument is true: a seat with nothing to call
            // may check, but its other button still reads Raise instead of Open, since the blinds
            // are already in.
            panel->Show(static_cast<int>(exec.FigureBestAmount()), table_.GetHoldemHandState().cardsInWidow == 0, false,
                        static_cast<short>(suggested));
        }
        SetNextStateTicks(kHumanHints, 0);
        return;
    }
    int action = chosen;
    if (seat->GetPlayerType() != PokerSeatView::COMPUTER) {
        PokerCheck(false, "0");
        action = POKER_FOLD;
    } else if (action < 0) {
        // A choice from outside skips this branch, so a fold made there stands and no call roll is
        // drawn for it.
        action = AskDecision(seatNumber);
        // A fold may become a check or call when the seat feels lucky or wins its call roll.
        if (action == POKER_FOLD &&
            (seat->GetIsFeelingLucky() || random(100) < seat->GetCallPercentage()))
            action = table_.GetPot().IsCheckOrBetPossible() ? POKER_CHECK : POKER_CALL;
    }
    // Fitted to the pot only now, after a fold may have turned into a check or call.
    hand.nAction = Legal(action);
    HoldemHidePlayTags(*seat);
    SetNextStateTicks(kComputerLine, 0);
}

// Only shows things: hand tags, card marks and the hint text. If the seat or the widow is missing
// it shows nothing, and the turn still moves on to waiting for the human.
void PokerHoldemPlayScript::ShowHumanHints() {
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    PokerPlayer* widowSeat = table_.GetWidow();
    if (seat && widowSeat) {
        const PokerHand hole = seat->GetLogicalHand();
        const PokerHand widow = widowSeat->GetLogicalHand();
        // Texas hold'em takes the best five of all cards, so hole and widow can be added together.
        // Omaha needs exactly two hole cards and three from the widow, hence the separate
        // functions below and no tag until three widow cards are out.
        if (game_ == PokerHoldemGame::kTexas) {
            HoldemShowHandTag(*seat,
                              (hole + widow).GetBestHandValue(true, true, true, true, false, false, false));
        } else if (widow.GetSize() >= 3) {
            const PokerHand best = hole.GetBestOmahaHoldEmHand(widow, true, true, true, true, false, false, false);
            const PokerHandValue high =
                hole.GetBestOmahaHoldEmHandValue(widow, true, true, true, true, false, false, false);
            HoldemShowHandTag(*seat, high);
            const bool highLow = game_ == PokerHoldemGame::kOmahaHighLow;
            // In high-low the high hand gets its own mark, so that it can be told from the low
            // hand marked below.
            seat->MarkCardsInHand(best, highLow ? PokerPlayer::MARK_HIGH_HAND : PokerPlayer::MARK_BEST_HAND);
            if (highLow) {
                const PokerHandValue low =
                    hole.GetBestOmahaHoldEmHandValue(widow, false, false, true, false, false, false, false);
                // A low hand counts only when it ranks under the qualifier; otherwise neither its
                // tag nor its marks appear and the high hand stands alone.
                if (low < PokerPot::HighLowQualifier(true)) {
                    HoldemShowLowHandTag(*seat, low);
                    seat->MarkCardsInHand(
                        hole.GetBestOmahaHoldEmHand(widow, false, false, true, false, false, false, false),
                        PokerPlayer::MARK_LOW_HAND);
                }
            }
        }
        // The hint is built from the game and the widow cards alone; the hole cards are not
        // passed.
        const std::string text = HoldemHintText(game_, widow, holdemturns::LookUp);
        if (tutorialDialog) tutorialDialog->ModifyTutorialText(kPokerTutorialHintItem, nullptr, text.c_str());
    }
    SetNextStateTicks(kWaitForHuman, 0);
}

// Polls instead of blocking: while there is no answer it schedules itself again with no delay. A
// click on the panel comes before a watcher's answer, which is asked for only when no click gives
// an action.
void PokerHoldemPlayScript::WaitForHuman() {
    PokerHoldemScriptState& hand = HoldemScriptState();
    MakePlayDialog* panel = holdemturns::Panel(table_);
    const int clicked = panel ? panel->GetButtonClicked() : 0;
    int action = PokerClickedAction(table_.GetPot(), clicked);
    // A watcher may answer for the human while the panel waits.
    if (action < 0) {
        const int chosen = PokerHandAskDecision(table_.GetCurrentPlayer());
        if (chosen >= 0) action = chosen;
    }
    if (action < 0) {
        SetNextStateTicks(kWaitForHuman, 0);
        return;
    }
    if (panel) {
        // The click is wiped so that it can't be read again. Hiding matters for a watcher's
        // answer, which comes without the click that would have closed the panel.
        panel->SetButtonClicked(0);
        panel->Hide();
    }
    hand.nAction = Legal(action);
    SetNextStateTicks(kCarryOut, 0);
    if (PokerPlayer* seat = table_.GetCurrentPokerPlayer()) HoldemSayHumanAction(*seat, hand.nAction);
}

// Settles the talk code for the stored action, then says the matching line before the action is
// carried out.
void PokerHoldemPlayScript::SayComputerLine() {
    PokerHoldemScriptState& hand = HoldemScriptState();
    PokerHoldemHandState& state = table_.GetHoldemHandState();
    PokerHoldemExecutor exec(table_);
    switch (hand.nAction) {
        case POKER_CHECK: state.nNextTalk = kHoldemTalkCheck; break;
        case POKER_FOLD: state.nNextTalk = kHoldemTalkFold; break;
        // For a bet, call or raise no talk code is written here; the executor is called first, and
        // whatever nNextTalk holds afterwards picks the line. That is why the line is chosen below
        // the switch.
        case POKER_BET: exec.DoBestBet(true, 0); break;
        case POKER_CALL: exec.DoBestCall(true); break;
        case POKER_RAISE: exec.DoBestRaise(true, 0); break;
        default: PokerCheck(false, "0"); break;
    }
    SetNextStateTicks(kCarryOut, 0);
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    const PokerHoldemLine line =
        seat && seat->GetPlayerType() == PokerSeatView::COMPUTER && state.nNextTalk != 0
            ? HoldemActionLine(table_, state.nNextTalk, static_cast<long>(table_.GetPot().GetTotalChipsInPot()),
                               hand.playersInPot, state.cardsInWidow)
            : PokerHoldemLine::kNone;
    // A line other than kNone can only have come from a seat that exists, so the pointer needs no
    // second test.
    if (line != PokerHoldemLine::kNone) HoldemSayWithAction(*seat, line);
}

void PokerHoldemPlayScript::CarryOut() {
    auto& hand = HoldemScriptState();
    // This must run before the test below, which reads nNextPlayer to learn whether the betting
    // round is over.
    PokerCarryOutAction<PokerHoldemExecutor>(table_, hand.nAction, hand.nNextPlayer, hand.playersLeftInPot);
    // The river's betting over: the hand is decided now, not when the
    // showdown begins after the pause.
    if (RiverDealt() && PokerPotRoundOver(hand.nNextPlayer))
        table_.MarkHandDecided();
    SetNextStateTicks(kRoute, table_.GetPaceTicks(holdemturns::kCarryOutTicks));
}
