/*
 * Runs a craps round as a chain of one-shot flags: a Tick finds the first step whose flag is still
 * clear, sets it, starts the step and returns, so the next Tick falls through to the one after. A
 * pending event in state_.speechEvent goes ahead of that chain: Raise parks it there and the
 * following Tick has HandleLineEvent speak it. Betting and the roll sit in Tick, everything after
 * the throw in TickAfterThrow, whose last step calls StartGame(0) to clear the flags for the next
 * roll.
 */
#include "games/craps/CrapsGame.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "cards/Situations.h"
#include "engine/core/zebGlue.h"
#include "games/craps/CrapsAI.h"
#include "games/craps/CrapsCalls.h"
#include "games/craps/CrapsStage.h"
#include "games/craps/CrapsState.h"
#include "platform/base/DebugLog.h"

namespace {

constexpr int kCrapsAfterSettleTicks = 15;
constexpr int kCrapsTutorialPage = 0;

bool CrapsFlowInTournament() { return TheCasinoSeam().InATournament(); }

}  // namespace

// Suits calls that touch only the state, such as TravelComeBets; Raise, PlaceBet, CheckBets and
// HandleLineEvent need a stage.
CrapsGame::CrapsGame(CrapsState& state) : state_(state), ai_(nullptr), stage_(nullptr) {}

CrapsGame::CrapsGame(CrapsState& state, CrapsAI& ai, CrapsStage& stage) : state_(state), ai_(&ai), stage_(&stage) {}

// Clears the flags of the round before looking at the stage. `started` is left alone, so the
// new-shooter event comes once after Init and not on every roll.
void CrapsGame::StartGame(int delay) {
    goingToRollDone = throwCallDone = numberCalled = puckMoved = winnersCalled = endChatterDone = 0;
    continueOffered = losersSwept = loserSweepEnded = winnersSwept = wonBetsCleared = 0;
    comeBetsSwept = comeSweepEnded = plaquesCleared = tournamentChatterDone = pointMoved = lastBetsSaved = 0;
    computerPause = 0;
    for (bool& s : state_.settled) s = false;
    if (!stage_) return;
    if (delay == 0) {
        state_.ResetForNewGame();
        stage_->Cue();
    } else {
        // The table state is not reset on this path; only the flags and the settled marks are
        // cleared by now.
        stage_->StartGameAfter(delay);
    }
}

// Holds a single event, so a second Raise before HandleLineEvent takes the first would overwrite
// it. Callers therefore return right after raising.
void CrapsGame::Raise(int event, int speaker) {
    state_.speechEvent = event;
    state_.speechSpeaker = speaker;
    stage_->Cue();
}

void CrapsGame::Tick() {
    if (!stage_) return;
    stage_->Show();
    // Speech goes first, and HandleLineEvent leaves the event pending while the stickman talks, so
    // no step starts under an unfinished call.
    if (state_.speechEvent != -1) {
        HandleLineEvent();
        return;
    }
    if (!started) {
        started = 1;
        Raise(kCrapsEventNewShooter, -1);
        return;
    }
    if (!state_.shooterChosen) {
        state_.SetNextPlayerToRollTheDice();
        // The shooter's marker goes to whoever took the dice, before the
        // betting turn waits on anyone.
        stage_->Show();
    }
    // One seat per Tick; the round gets past this point only when no seat is left to bet (-1).
    const int bettor = state_.GetNextPlayerToBet();
    if (bettor != -1) {
        CasinoPlayer* p = state_.GetPlayer(bettor);
        state_.SetCurPlayerIndex(bettor, p && p->IsHuman());
        PlaceBet(bettor);
        return;
    }
    // Saved once, between the last bet and the throw, before the dice can change a stake.
    if (!lastBetsSaved) {
        lastBetsSaved = 1;
        state_.SaveLastBets();
    }
    if (state_.IsTimeToRollTheDice()) {
        // For a computer shooter or auto roll the throw takes at least five Ticks: raise the
        // going-to-roll line, speak it, raise the throw call, speak it, roll.
        if (!goingToRollDone) {
            goingToRollDone = 1;
            Raise(kCrapsEventGoingToRoll, -1);
            return;
        }
        numberCalled = 0;
        stage_->ClearTutorial();
        state_.SetCurPlayerIndex(-1, false);
        CasinoPlayer* roller = state_.GetPlayer(state_.roller);
        // A human shooter gets the arm and throws for himself, so RollTheDice below is not
        // reached. With goingToRollDone cleared, another Tick before the throw raises the
        // going-to-roll line again.
        if (!state_.UseAutoRoll() && roller && roller->IsHuman()) {
            goingToRollDone = 0;
            stage_->ShowShootersArm();
            return;
        }
        if (!throwCallDone) {
            throwCallDone = 1;
            Raise(kCrapsEventThrowCall, -1);
            return;
        }
        goingToRollDone = 0;
        state_.RollTheDice();
        return;
    }
    TickAfterThrow();
}

void CrapsGame::TickAfterThrow() {
    // The flow goes on only once the dice are at rest: what they decide is
    // decided from here, whichever way the table is left.
    state_.diceShown = 1;
    if (!numberCalled) {
        numberCalled = 1;
        Raise(kCrapsEventCallNumber, -1);
        return;
    }
    // The puck moves now, but TryToSetPoint waits until the bets are settled.
    if (!puckMoved) {
        puckMoved = 1;
        if (state_.WasANewPointJustRolled()) stage_->MovePuck(state_.GetDiceCount());
        if (state_.AnyOddsReturned()) {
            Raise(kCrapsEventOddsReturned, -1);
            return;
        }
        stage_->ContinueTick(0);
        return;
    }
    if (!winnersCalled) {
        winnersCalled = 1;
        // Nets start from zero before settlement, because CheckBets and the biggest-result line
        // both read them as the result of this roll.
        for (int seat = 0; seat < kCrapsSeats; ++seat)
            if (CasinoPlayer* p = state_.GetPlayer(seat)) p->SetLastNet(Money{0, 0});
        // The second tier is searched only when the first has no winner, so at most one winner
        // call is made per roll.
        int call = state_.TryToFindWinner(tierOneWins, kCrapsTierOneCount);
        if (call == -1) call = state_.TryToFindWinner(tierTwoWins, kCrapsTierTwoCount);
        if (call != -1)
            stage_->StickmanSay(call);
        else
            stage_->ContinueTick(0);
        return;
    }
    const int settling = state_.GetNextPlayerToResolveBetsFor();
    if (settling != -1) {
        state_.SetCurPlayerIndex(settling, false);
        CheckBets(settling);
        return;
    }
    // Must follow the last settlement, since it compares the nets of the seats.
    if (!endChatterDone) {
        endChatterDone = 1;
        state_.SetCurPlayerIndex(-1, false);
        Raise(kCrapsEventBiggestResult, -1);
        return;
    }
    if (!continueOffered) {
        continueOffered = 1;
        stage_->ShowContinueDialog();
        return;
    }
    if (!losersSwept) {
        losersSwept = 1;
        stage_->SweepLosingBets();
        return;
    }
    // Guards the steps below as well as the loser sweep: the winners' and the come bets' chips
    // must also come to rest before the next step starts.
    if (stage_->AreChipsMoving()) return;
    if (!loserSweepEnded) {
        loserSweepEnded = 1;
        stage_->EndSweepLosingBets();
        return;
    }
    if (!winnersSwept) {
        winnersSwept = 1;
        stage_->SweepWinningBets();
        return;
    }
    // The stakes go only after their chips are swept, because the display draws the chips from the
    // table state.
    if (!wonBetsCleared) {
        wonBetsCleared = 1;
        state_.ClearWonAndReturnedBets();
        stage_->ContinueTick(0);
        return;
    }
    if (!comeBetsSwept) {
        comeBetsSwept = 1;
        stage_->SweepComeBets();
        return;
    }
    // The chips slide to their number first; the stakes follow here.
    if (!comeSweepEnded) {
        comeSweepEnded = 1;
        EndSweepComeBets();
        return;
    }
    if (!plaquesCleared) {
        plaquesCleared = 1;
        stage_->FlipPlaques();
        return;
    }
    // Comes before TryToSetPoint, so the seven-out test still sees the point the dice were thrown
    // against.
    if (CrapsFlowInTournament() && !tournamentChatterDone) {
        tournamentChatterDone = 1;
        Raise(kCrapsEventTournamentWon, -1);
        return;
    }
    if (!pointMoved) {
        pointMoved = 1;
        TryToSetPoint();
        stage_->Cue();
        return;
    }
    StartGame(0);
}

void CrapsGame::EndSweepComeBets() {
    TravelComeBets();
    stage_->ContinueTick(kCrapsAfterSettleTicks);
}

void CrapsGame::TravelComeBets() {
    const int total = state_.GetDiceCount();
    // An 8 is family 3 in the order 4, 5, 6, 8, 9, 10, so come stakes go to comePoint4 + 3. A
    // total without a family is negative and leaves the stakes in the box.
    const int family = CrapsPointFamily(total);
    for (int box : {CrapsBetID::come, CrapsBetID::dontCome}) {
        CrapsBet* from = state_.GetBetFromID(box);
        if (!from || family < 0 || from->result != kCrapsNoDecision) continue;
        const int destID = (box == CrapsBetID::come ? CrapsBetID::comePoint4 : CrapsBetID::dontComePoint4) + family;
        CrapsBet* dest = state_.GetBetFromID(destID);
        if (!dest) continue;
        for (int seat = 0; seat < kCrapsSeats; ++seat) {
            if (!from->HasStake(seat)) continue;
            // The stake is read before ClearBet removes it, so these two lines must keep their
            // order.
            dest->SetBet(from->GetStake(seat), seat, 0);
            from->ClearBet(seat, 0);
        }
    }
}

// A human gets the betting dialog in one call. A computer seat takes two: the first only starts a
// pause, the second places the bets.
void CrapsGame::PlaceBet(int seat) {
    CasinoPlayer* p = state_.GetPlayer(seat);
    if (!p) {
        stage_->Cue();
        return;
    }
    const int min = TheCasinoSeam().GetMinDollarBet();
    if (p->IsHuman()) {
        if (stage_->IsTutorialMode()) {
            stage_->SetTutorialPage(kCrapsTutorialPage);
            state_.SetTutorialText(true);
            state_.tutorialShown = 0;
        } else {
            stage_->ClearTutorial();
        }
        // A human who can't cover the minimum and has nothing riding sits out in a tournament and
        // otherwise gets the out-of-money dialog. With chips still on the table he sits out only
        // in a tournament; elsewhere he goes on to the normal betting turn.
        if (!p->CanPlaceMinBet() && !state_.HasMoneyOnTheTable(seat)) {
            if (CrapsFlowInTournament()) {
                p->bSitsOut = 1;
                stage_->Cue();
            } else {
                stage_->ShowOutOfMoneyDialog(p);
            }
            return;
        }
        if (!p->CanPlaceMinBet() && CrapsFlowInTournament()) {
            p->bSitsOut = 1;
            stage_->Cue();
            return;
        }
        stage_->ShowFinishedBettingDialog();
        stage_->WaitForHumanBets();
        return;
    }
    stage_->ClearTutorial();
    if (!computerPause) {
        computerPause = 1;
        stage_->ContinueTick(stage_->GetComputerPause());
        return;
    }
    computerPause = 0;
    if (p->GetBankDollars() >= min) {
        if (ai_) ai_->PlaceBets(seat);
        // Set even if the AI put nothing down, as the turn itself is over.
        p->bHasBet = 1;
        Raise(kCrapsEventAfterBets, seat);
        return;
    }
    // A broke computer player is replaced only outside a tournament and with no chips on the
    // table, since riding stakes still belong to him.
    if (CrapsFlowInTournament() || state_.HasMoneyOnTheTable(seat))
        p->bSitsOut = 1;
    else
        stage_->FillSeatWithNewAIPlayer(seat);
    stage_->Cue();
}

void CrapsGame::CheckBets(int seat) {
    // Lights each active winning area, whether or not this seat has chips on it.
    for (int slot = 0; slot < kCrapsSlots; ++slot) {
        CrapsBet* bet = state_.GetBet(slot);
        if (bet && state_.IsBetActive(bet->GetID()) && state_.ResolveBet(bet->GetID()) == kCrapsWin)
            stage_->ShowAreaHighlight(slot);
    }
    CasinoPlayer* p = state_.GetPlayer(seat);
    if (!p || !state_.HasMoneyOnTheTable(seat)) {
        // SettleSeat is not reached for an empty seat or one without stakes, so the seat is marked
        // here.
        state_.settled[seat] = true;
        stage_->ContinueTick(kCrapsAfterSettleTicks);
        return;
    }
    const int decided = state_.SettleSeat(seat);
    Money last;
    p->GetLastNet(last);
    // A zero net still gets a plaque if something was decided, as when a win and a loss cancel
    // out.
    if (last.dollars != 0 || last.cents != 0 || decided > 0)
        stage_->ShowResultOnPlaque(seat);
    else
        stage_->ContinueTick(kCrapsAfterSettleTicks);
}

void CrapsGame::HandleLineEvent() {
    if (stage_->IsStickmanTalking()) {
        stage_->Cue();
        return;
    }
    const int event = state_.speechEvent;
    int speaker = state_.speechSpeaker;
    // Taken off before speaking, so the next Tick goes on with the round instead of repeating the
    // line.
    state_.speechEvent = state_.speechSpeaker = -1;
    switch (event) {
    case kCrapsEventNewShooter: stage_->StickmanSay(kCrapsDoNewShooterBanter); return;
    case kCrapsEventThrowCall: stage_->StickmanSay(CrapsRollingDiceCall(state_.point)); return;
    case kCrapsEventCallNumber: {
        const int call = CrapsCallTheNumber(state_);
        // With no call to make, the script must be cued here or the round would stop.
        if (call == -1)
            stage_->Cue();
        else
            stage_->StickmanSay(call);
        return;
    }
    case kCrapsEventOddsReturned: stage_->StickmanSay(kCrapsDoOddsReturned); return;
    default: break;
    }
    const int min = TheCasinoSeam().GetMinDollarBet();
    ChosenLineInfo line;
    line.situation = NO_SITUATION;
    line.importance = 0.5;
    // A computer player speaks for himself. For a human, speaker becomes -1, and a random
    // character is picked below to address him.
    auto humanOr = [&](int s, SituationNumber human, SituationNumber computer) {
        CasinoPlayer* p = state_.GetPlayer(s);
        const bool isHuman = p && p->IsHuman();
        speaker = isHuman ? -1 : s;
        line.situation = isHuman ? human : computer;
    };
    if (event == kCrapsEventGoingToRoll) {
        CasinoPlayer* roller = state_.GetPlayer(state_.roller);
        if (roller) humanOr(state_.roller, CRAPS_YOU_ARE_GOING_TO_ROLL, CRAPS_I_AM_GOING_TO_ROLL);
    } else if (event == kCrapsEventBiggestResult) {
        const int winner = state_.GetPlayerThatWonMostMoney();
        const int loser = state_.GetPlayerThatLostMostMoney();
        Money net;
        // With a $5 minimum, a net above $25 earns a line and one above $50 the stronger line at
        // importance 1.0; exactly $25 earns none. The biggest loser is considered only if the
        // winner falls short, with the same limits below zero.
        if (winner != -1 && (state_.GetPlayer(winner)->GetLastNet(net), net.dollars > 5 * min)) {
            const bool big = net.dollars > 10 * min;
            humanOr(winner, big ? GENERIC_VERY_GOOD_FOR_YOU : GENERIC_GOOD_FOR_YOU,
                    big ? GENERIC_POSITIVE_ELATION : GENERIC_POSITIVE_HAPPY);
            line.importance = big ? 1.0 : 0.5;
        } else if (loser != -1 && (state_.GetPlayer(loser)->GetLastNet(net), net.dollars < -5 * min)) {
            const bool big = net.dollars < -10 * min;
            humanOr(loser, big ? GENERIC_VERY_BAD_FOR_YOU : GENERIC_BAD_FOR_YOU,
                    big ? GENERIC_NEGATIVE_DESPAIR : GENERIC_NEGATIVE_SAD);
            line.importance = big ? 1.0 : 0.5;
        }
    } else if (event == kCrapsEventAfterBets) {
        const int s = state_.GetCurPlayerIndex();
        CasinoPlayer* p = state_.GetPlayer(s);
        if (p) {
            // Later tests overwrite earlier ones, so a long streak by the shooter beats a low
            // bankroll, which beats the tournament standing. The bankroll line keeps whatever
            // importance was set before it.
            if (CrapsFlowInTournament() && random(10) > 4) {
                if (TheCasinoSeam().IAmAhead(s) && p->JustWonMoney()) {
                    humanOr(s, GENERIC_YOU_ARE_AHEAD_IN_TOURNAMENT, GENERIC_I_AM_AHEAD_IN_TOURNAMENT);
                    line.importance = 1.0;
                }
                if (TheCasinoSeam().IAmBehind(s) && p->JustLostMoney()) {
                    humanOr(s, GENERIC_YOU_ARE_BEHIND_IN_TOURNAMENT, GENERIC_I_AM_BEHIND_IN_TOURNAMENT);
                    line.importance = 1.0;
                }
            }
            if (state_.IsRunningOutOfMoney(s)) humanOr(s, GENERIC_YOU_HAVE_LOW_BANKROLL, GENERIC_I_HAVE_LOW_BANKROLL);
            if (state_.shooterStreak > 2 && s == state_.roller) {
                humanOr(s, CRAPS_YOUR_MANY_ROLLS_WITHOUT_CRAPS, CRAPS_MY_MANY_ROLLS_WITHOUT_CRAPS);
                line.importance = 0.5;
            }
        }
    } else if (event == kCrapsEventTournamentWon) {
        const int leader = stage_->GetTournamentLeaderID();
        // Only a seven-out ends the last hand: a come-out natural leaves it running.
        if (stage_->WillTournamentBeOver() && state_.IsSevenOut() && leader >= 0 && leader < kCrapsSeats &&
            state_.GetPlayer(leader)) {
            humanOr(leader, GENERIC_YOU_WON_TOURNAMENT, GENERIC_I_WON_TOURNAMENT);
            line.importance = 1.0;
        }
    }
    // Each way out without a line must still cue, or the round would wait for speech that never
    // starts.
    if (line.situation == NO_SITUATION || stage_->NumAIsInGame() == 0) {
        stage_->Cue();
        return;
    }
    if (speaker == -1) speaker = stage_->GetRandomCharacterToTalk();
    if (speaker < 0) {
        stage_->Cue();
        return;
    }
    line.seat = speaker;
    stage_->CharacterSay(line);
}
