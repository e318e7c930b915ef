// The stud betting round: the bring-in or the best up cards open it, then
// each seat's turn: the computer thinks, decides and says its line; the
// human gets the betting panel with a suggestion, his hand tags and the
// hint lines; then the action is carried out.

#include "casino/table/CasinoTutorialDialog.h"
#include "engine/core/zebGlue.h"
#include "engine/text/zebStrings.h"
#include "poker/PokerAssert.h"
#include "poker/ai/stud/PokerStudAI.h"
#include "poker/players/PokerSeatTags.h"
#include "poker/table/core/PokerActionExecutor.h"
#include "poker/table/panels/PokerBettingPanel.h"
#include "poker/table/panels/PokerBettingTutorial.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/core/PokerHandEvents.h"
#include "poker/table/holdem/PokerHoldemScriptSeats.h"
#include "poker/table/holdem/PokerHoldemScriptTalk.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/table/core/PokerScriptActions.h"
#include "poker/table/core/PokerScriptSteps.h"
#include "poker/table/core/PokerCarryOutAction.h"
#include "poker/table/stud/PokerStudPlayScript.h"
#include "poker/table/stud/PokerStudScriptState.h"

namespace studturns {

// An action's words stay up until the next street: the next seat need not wait long.
constexpr int kCarryOutTicks = 10;
// Pause, before pacing, on the roads that skip a street's betting: no more betting in the hand, or
// no seat found to open it.
constexpr int kNoBettingTicks = 30;
constexpr int kTagBringIn = kPlayTagBringIn;
constexpr int kSplitHighChicago = 4;

// Null when the table has no action panel or the panel is of another type, so test the result
// before use, as Decide and WaitForHuman do.
MakePlayDialog* Panel(PokerGame& table) { return dynamic_cast<MakePlayDialog*>(table.GetActionPanel()); }

}  // namespace studturns

int PokerStudPlayScript::AskDecision() { return SuggestedAction(table_); }

// Serves both as a computer seat's decision and as the human's suggestion, through AskDecision.
// The order of the tests matters: pass the trash and five card stud are picked by game number
// first, so their rule sets never reach the high-low test even if they split the pot.
int PokerStudPlayScript::SuggestedAction(PokerGame& table) {
    const PokerStudScriptState& hand = StudScriptState();
    const int cards = table.GetStudHandState().cardsInStudHand;
    const long bringIn = static_cast<long>(table.GetCasinoBlindChipAmount());
    const PokerGameRuleSet& rules = table.GetRuleSet();
    if (rules.GetGameNumber() == kPassTheTrash)
        return UsePassTheTrashAI(table, cards, hand.playersInPot, hand.playersLeftInPot);
    if (rules.GetGameNumber() == kFiveCardStud)
        return Use5StudAI(table, cards, hand.playersInPot, hand.playersLeftInPot, bringIn);
    // A pot split by suit goes to the same AI as a high-low pot, even when the rules name no low
    // hand.
    if (rules.GetHighlowType() == PokerGameRuleSet::HIGHLOW || rules.GetSuitSplitRules() != 0)
        return Use7StudHiLoAI(table, cards, hand.playersInPot, hand.playersLeftInPot, bringIn);
    return Use7StudAI(table, cards, hand.playersInPot, hand.playersLeftInPot, bringIn);
}

// Opens the first betting round with a forced bet. The pot's round must be started before
// PayBringIn, which bets into it, and the pot's answer in nNextPlayer must be there before kRoute
// runs.
void PokerStudPlayScript::BringIn() {
    PokerStudScriptState& hand = StudScriptState();
    table_.SetRoundBetFloor(0);
    for (int seat = 0; seat < table_.GetNumberOfPlayersAtTable(); ++seat)
        if (PokerPlayer* p = table_.GetPokerPlayer(seat)) HoldemHidePlayTags(*p);
    table_.GetStudHandState().bNextRaisePartial = false;
    if (hand.bNoMoreBetting) {
        SetNextStateTicks(kEndOfRound, table_.GetPaceTicks(studturns::kNoBettingTicks));
        return;
    }
    // A negative seat number means that nobody can bring it in; it is caught here so that it is
    // never used to look up a player.
    const int seatNumber = BringInSeat(table_);
    PokerPlayer* seat = seatNumber >= 0 ? table_.GetPokerPlayer(seatNumber) : nullptr;
    if (!seat) {
        PokerCheck(false, "nBestShowingIndex >= 0");
        SetNextStateTicks(kEndOfRound, table_.GetPaceTicks(studturns::kNoBettingTicks));
        return;
    }
    table_.SetCurrentPlayer(seatNumber);
    // The pot counts players by its own index, not by seat number, so the seat's pot index is
    // passed. The true marks the round with the bring-in; StartLaterRound passes false.
    table_.GetPot().StartBettingRound(static_cast<short>(seat->GetPlayerPotIndex()),
                                      PokerPot::MaxRaisesForRound(true));
    // Set only once a seat is known to pay. Both early exits above leave the flag false.
    table_.GetStudHandState().bNextRaisePartial = true;
    PayBringIn(*seat);
    table_.MakePotChipNoise();
    // Whatever the pot answers goes through the usual road: only a seat gets a turn.
    SetNextStateTicks(kRoute, 0);
}

// Works in chips, while the bank is in money. With a low chip of 5, a bank of 100 and a bring-in
// of 2, the bank is 20 chips, 2 are paid and the bank drops by 10. With a bank of 10 it is 2
// chips, which is not more than the bring-in, so the seat goes all in for 2.
void PokerStudPlayScript::PayBringIn(PokerPlayer& seat) {
    PokerStudScriptState& hand = StudScriptState();
    PokerStudHandState& state = table_.GetStudHandState();
    PokerPot& pot = table_.GetPot();
    // The fallback to 1 keeps the division below from dividing by zero when the table has no low
    // chip amount.
    const long chipValue = table_.GetLowChipAmount() > 0 ? table_.GetLowChipAmount() : 1;
    const long bank = seat.GetBank() > 0 ? seat.GetBank() / chipValue : 0;
    const long bringIn = static_cast<long>(table_.GetCasinoBlindChipAmount());
    // Read before BlindBet or BetAllIn changes the pot; TellAct gets it at the end beside the act
    // itself.
    const long before = PutIn(seat.GetPlayerPotIndex());
    state.lBankChips = bank;
    // Paid only when strictly below the bank: a bank of just the bring-in goes all in.
    const long paid = bringIn < bank ? bringIn : bank;
    seat.DecreaseBank(static_cast<int>(paid * chipValue));
    // Both branches leave the pot's answer in nNextPlayer for kRoute and set nNextTalk, so no talk
    // from an earlier action lingers. An ordinary bring-in is silent; going all in has its own
    // talk.
    if (bringIn < bank) {
        HoldemShowPlayTag(seat, studturns::kTagBringIn, paid * chipValue);
        hand.nNextPlayer = pot.BlindBet(paid, true);
        state.nNextTalk = kHoldemTalkNone;
    } else {
        HoldemShowPlayTag(seat, kHoldemTagAllIn, paid * chipValue);
        seat.SetPlayerStatus(PokerSeatView::ALLIN);
        hand.nNextPlayer = pot.BetAllIn(paid);
        state.nNextTalk = kHoldemTalkAllIn;
    }
    seat.ShowBank();
    table_.ShowPotTag(paid * chipValue);
    PokerCheck(hand.nNextPlayer >= 0, "nNextPlayer >= 0");
    TellAct(seat.GetSeatNumber(), kPokerActBringIn, before);
}

// Opens a street after the first. No forced bet is made, so the opener gets an ordinary turn and
// the script goes straight to kTurnStart, where BringIn goes through kRoute because the pot has
// already answered a bet.
void PokerStudPlayScript::StartLaterRound() {
    table_.SetRoundBetFloor(0);
    for (int seat = 0; seat < table_.GetNumberOfPlayersAtTable(); ++seat)
        if (PokerPlayer* p = table_.GetPokerPlayer(seat)) HoldemHidePlayTags(*p);
    table_.GetStudHandState().bNextRaisePartial = false;
    if (StudScriptState().bNoMoreBetting) {
        // Nobody left to bet: on the last street nothing is left to decide.
        if (LastStreetDealt()) table_.MarkHandDecided();
        SetNextStateTicks(kEndOfRound, table_.GetPaceTicks(studturns::kNoBettingTicks));
        return;
    }
    // These two run once per street, before the first seat is asked to act, because the cards just
    // dealt change their results.
    if (table_.GetGameNumber() == kFiveCardStud) CalculateBestPossible5StudHands(table_);
    if (SuitSplit() == studturns::kSplitHighChicago) CalculateHighSpadeOutstanding(table_);
    const int seatNumber = OpenerSeat(table_);
    PokerPlayer* seat = seatNumber >= 0 ? table_.GetPokerPlayer(seatNumber) : nullptr;
    if (!seat) {
        // Every seat left is all in: the round has nobody to bet.
        if (LastStreetDealt()) table_.MarkHandDecided();
        SetNextStateTicks(kEndOfRound, table_.GetPaceTicks(studturns::kNoBettingTicks));
        return;
    }
    table_.SetCurrentPlayer(seatNumber);
    table_.GetPot().StartBettingRound(static_cast<short>(seat->GetPlayerPotIndex()), PokerPot::MaxRaisesForRound(false));
    SetNextStateTicks(kTurnStart, 0);
}

// A computer seat shows its thinking tag for the length of the think speed, while the human goes
// on to Decide with no delay. A missing seat is let through here, since Decide tests for it.
void PokerStudPlayScript::StartTurn() {
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    const bool human = seat && seat->GetPlayerType() == PokerSeatView::HUMAN;
    if (seat && !human) HoldemShowPlayTag(*seat, kHoldemTagThinking, 0);
    table_.SetBettingTurn(true);
    SetNextStateTicks(kDecide, human ? 0 : table_.GetThinkSpeed());
}

// Settles one turn. PokerHandAskDecision is asked first, and a result of zero or more overrides
// both the AI and the panel. The human then goes to the hints and the wait, a computer seat to its
// line; each road stores its action through PokerLegalAction before kCarryOut.
void PokerStudPlayScript::Decide() {
    PokerStudScriptState& hand = StudScriptState();
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    const int seatNumber = table_.GetCurrentPlayer();
    // A seat that has folded, gone all in or is out never acts: the round ends.
    if (!seat || seat->GetPlayerStatus() != PokerSeatView::ACTIVE) {
        PokerCheck(false, "pokerGame->GetCurrentPokerPlayer()->GetPlayerStatus() == ACTIVE");
        PokerHandTellFault("a seat that is not ACTIVE was asked to act");
        // Giving kRoute an end of round moves the script on; otherwise it would wait on a seat
        // that cannot act.
        hand.nNextPlayer = PokerPot::ENDOFROUND;
        SetNextStateTicks(kRoute, 0);
        return;
    }
    const int chosen = PokerHandAskDecision(seatNumber);
    if (seat->GetPlayerType() == PokerSeatView::HUMAN) {
        // Worked out before any other step for the human, because the panel's suggested button is
        // derived from it.
        hand.nTutorialChoice = HomeBetSize(*seat, AskDecision());
        HoldemHidePlayTags(*seat);
        if (chosen >= 0) {
            // Someone else decides for the human: his voice says it at once.
            hand.nAction = PokerLegalAction(table_.GetPot(), chosen);
            SetNextStateTicks(kCarryOut, 0);
            HoldemSayHumanAction(*seat, hand.nAction);
            return;
        }
        if (MakePlayDialog* panel = studturns::Panel(table_)) {
            // WaitForHuman reads this value, so a click left from an earlier turn would be taken
            // as the answer to this one.
            panel->SetButtonClicked(0);
            PokerStudExecutor exec(table_);
            // Number of cards held in the first betting round: three in seven card stud, two in
            // the other games. Comparing it with the cards held now tells the panel whether this
            // is that round.
            const int firstRound = table_.GetGameNumber() == kSevenCardStud ? 3 : 2;
            const short suggested = static_cast<short>(PokerSuggestedButton(hand.nTutorialChoice));
            if (HomeBetting()) {
                // At home the round never opens with a forced bet: only calling all in has no amount.
                PokerPot& pot = table_.GetPot();
                const long bank = seat->GetBank() / (table_.GetLowChipAmount() > 0 ? table_.GetLowChipAmount() : 1);
                // Compared in chips. With a bank of 40 and a low chip of 5 the seat has 8 chips: 8
                // to call gives true and the panel gets 0, 7 to call gives false and it gets -1.
                const bool callsAllIn = !pot.IsCheckOrBetPossible() && pot.GetChipsNeededToCall() >= bank;
                panel->Show(callsAllIn ? 0 : -1, false, false, suggested);
            } else {
                panel->Show(static_cast<int>(exec.FigureBestAmount()),
                            table_.GetStudHandState().cardsInStudHand == firstRound, false, suggested);
            }
        }
        SetNextStateTicks(kHumanHints, 0);
        return;
    }
    int action = chosen;
    // A seat that is neither human nor computer folds, so the round can still go on.
    if (seat->GetPlayerType() != PokerSeatView::COMPUTER) {
        PokerCheck(false, "0");
        action = POKER_FOLD;
    } else if (action < 0) {
        action = AskDecision();
        // A fold may become a check or call when the seat feels lucky or wins its call roll.
        if (action == POKER_FOLD && (seat->GetIsFeelingLucky() || random(100) < seat->GetCallPercentage()))
            action = table_.GetPot().IsCheckOrBetPossible() ? POKER_CHECK : POKER_CALL;
        action = HomeBetSize(*seat, action);
    } else if (HomeBetting()) {
        action = HomeBetSize(*seat, action);
    }
    // Comes last, after the luck roll and the home sizing, so that nAction holds an action already
    // matched to the pot.
    hand.nAction = PokerLegalAction(table_.GetPot(), action);
    HoldemHidePlayTags(*seat);
    SetNextStateTicks(kComputerLine, 0);
}

// Fills in what the human sees beside the panel, then starts the wait. The low tag appears only
// when the game is high-low, and hole cards are left unmarked in pass the trash.
void PokerStudPlayScript::ShowHumanHints() {
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    if (seat) {
        const bool highLow = HighLow();
        HoldemShowHandTag(*seat, HomeHighValue(*seat));
        if (highLow) HoldemShowLowHandTag(*seat, LowValue(*seat));
        if (!PassTheTrash()) seat->MarkCardsInHand(seat->GetLogicalStudHandHoleCards(), PokerPlayer::MARK_HOLE_CARDS);
        PokerStudScriptState& hand = StudScriptState();
        const int cards = table_.GetStudHandState().cardsInStudHand;
        // The home hints also depend on the two picks kept in the script state; the casino ones
        // need just the high-low flag and the card count.
        const PokerStudHintKeys keys =
            HomeBetting() ? HomeHintKeys(table_.GetRuleSet(), cards, hand.shPickBaseball, hand.shPickMurder)
                          : StudHintKeys(highLow, false, cards);
        std::string text;
        if (!keys.line1.empty()) text += GSS(keys.line1.c_str());
        if (!keys.line2.empty()) text += std::string("\n") + GSS(keys.line2.c_str());
        if (tutorialDialog) tutorialDialog->ModifyTutorialText(kPokerTutorialHintItem, nullptr, text.c_str());
    }
    SetNextStateTicks(kWaitForHuman, 0);
}

// Polls: while there is no answer it queues itself again with zero ticks, so the game keeps
// running. A click on the panel wins over a watcher's answer.
void PokerStudPlayScript::WaitForHuman() {
    PokerStudScriptState& hand = StudScriptState();
    MakePlayDialog* panel = studturns::Panel(table_);
    int action = PokerClickedAction(table_.GetPot(), panel ? panel->GetButtonClicked() : 0);
    // A watcher may answer for the human while the panel waits.
    if (action < 0) action = PokerHandAskDecision(table_.GetCurrentPlayer());
    if (action < 0) {
        SetNextStateTicks(kWaitForHuman, 0);
        return;
    }
    if (panel) {
        panel->SetButtonClicked(0);
        panel->Hide();
    }
    hand.nAction = PokerLegalAction(table_.GetPot(), action);
    SetNextStateTicks(kCarryOut, 0);
    // Speaks the stored action, not the button clicked, so the voice agrees with what CarryOut
    // will do.
    if (PokerPlayer* seat = table_.GetCurrentPokerPlayer()) HoldemSayHumanAction(*seat, hand.nAction);
}

// Finds the words for a computer's action before CarryOut performs it. Check and fold set
// nNextTalk here; for the others it is read after the executor's call. A talk of zero, or a seat
// that is not a computer, gives no line.
void PokerStudPlayScript::SayComputerLine() {
    PokerStudScriptState& hand = StudScriptState();
    PokerStudHandState& state = table_.GetStudHandState();
    PokerStudExecutor exec(table_);
    switch (hand.nAction) {
        case POKER_CHECK: state.nNextTalk = kHoldemTalkCheck; break;
        case POKER_FOLD: state.nNextTalk = kHoldemTalkFold; break;
        case POKER_BET: exec.DoBestBet(true, 0); break;
        case POKER_CALL: exec.DoBestCall(true); break;
        case POKER_RAISE: exec.DoBestRaise(true, 0); break;
        default: PokerCheck(false, "0"); break;
    }
    // Set whether or not a line follows, so a silent seat still reaches kCarryOut.
    SetNextStateTicks(kCarryOut, 0);
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    const PokerHoldemLine line =
        seat && seat->GetPlayerType() == PokerSeatView::COMPUTER && state.nNextTalk != 0
            ? StudActionLine(table_, state.nNextTalk, static_cast<long>(table_.GetPot().GetTotalChipsInPot()),
                             hand.playersInPot, Facts(*seat))
            : PokerHoldemLine::kNone;
    if (line != PokerHoldemLine::kNone) HoldemSayWithAction(*seat, line);
}

// The human's and the computer's roads meet here with nAction settled. An amount of 0 is passed
// for the human and outside home betting.
void PokerStudPlayScript::CarryOut() {
    auto& hand = StudScriptState();
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    // A computer's bet or raise at home is the amount it wanted.
    const long amount = HomeBetting() && seat && seat->GetPlayerType() == PokerSeatView::COMPUTER
                            ? hand.lLimitBetRaiseChips
                            : 0;
    PokerCarryOutAction<PokerStudExecutor>(table_, hand.nAction, hand.nNextPlayer, hand.playersLeftInPot, amount,
                                           /*keepCardMarks=*/true);
    // The last street's betting over: the hand is decided now, not when the
    // showdown begins after the pause.
    if (LastStreetDealt() && PokerPotRoundOver(hand.nNextPlayer)) table_.MarkHandDecided();
    // nNextPlayer now holds the pot's answer to this action, and kRoute acts on it after the
    // pause.
    SetNextStateTicks(kRoute, table_.GetPaceTicks(studturns::kCarryOutTicks));
}
