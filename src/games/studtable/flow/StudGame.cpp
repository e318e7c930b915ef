// The phase machine of a round and the steps it starts.

#include "games/studtable/flow/StudGame.h"

#include <algorithm>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "casino/table/TableRoundSteps.h"
#include "engine/core/zebGlue.h"
#include "engine/text/zebStrings.h"
#include "games/stud/TableHandRanking.h"
#include "games/studtable/flow/StudStage.h"
#include "games/studtable/rules/StudState.h"
#include "shell/TextFormat.h"

namespace {
bool StudFlowInTournament() { return TheCasinoSeam().InATournament(); }
}  // namespace

// The state and the stage are held by reference and must outlive the game; the events are copied.
StudGame::StudGame(StudState& state, StudStage& stage, const StudLineEvents& events)
    : state_(state), stage_(stage), events_(events) {}
StudGame::~StudGame() = default;

// There is one slot, so a second event set before the next Tick replaces the first. An event of
// -1, a step the game lacks, clears the speaker too and leaves that Tick free to go on. The caller
// has to cue.
void StudGame::SetLineEvent(int event, int speaker) {
    state_.lineEvent = event;
    state_.lineSpeaker = event == -1 ? -1 : speaker;
}

void StudGame::StartGame(int ticks) {
    for (int32_t& f : flags) f = 0;
    StartTableRoundAfter(state_, stage_, ticks);
}

// Goes down the steps of a round in order, performs the first one not yet done and returns; the
// flags and the state's queries tell what is done. A Tick with a line pending only speaks it. With
// an opening event and the shared steps, the first Tick stores the line, the second says it and
// the third starts the betting.
void StudGame::Tick() {
    stage_.Show();
    if (state_.lineEvent != -1) {
        HandleLineEvent();
        return;
    }
    if (RoundStep()) return;
    if (!flags[kStudOpeningDone]) {
        flags[kStudOpeningDone] = 1;
        SetLineEvent(events_.opening, kStudSpeakerDealer);
        stage_.Cue();
        return;
    }
    const int bettor = state_.GetNextPlayerToBet();
    if (bettor != -1) {
        state_.SetCurPlayerIndex(bettor, state_.IsHumanSeat(bettor));
        PlaceBet(bettor);
        return;
    }
    // There is no return here: the bets are saved in the same Tick that goes on to close the
    // betting, once no seat is left to bet.
    if (!flags[kStudLastBetsSaved]) {
        flags[kStudLastBetsSaved] = 1;
        state_.SaveLastBets();
    }
    if (!flags[kStudBetsClosed]) {
        flags[kStudBetsClosed] = 1;
        SetLineEvent(events_.betsClosed, kStudSpeakerDealer);
        stage_.Cue();
        return;
    }
    if (state_.IsTimeToDeal()) {
        stage_.HideAllMenus();
        state_.SetCurPlayerIndex(-1, false);
        DealStarts();
        Deal();
        return;
    }
    const int decider = state_.GetNextPlayerToTakeAction();
    if (decider != -1) {
        state_.skipAnimation = 0;
        state_.SetCurPlayerIndex(decider, false);
        SelectAction(decider);
        return;
    }
    if (NextDecisionRound()) return;
    if (!flags[kStudRevealDone]) {
        flags[kStudRevealDone] = 1;
        RevealDealerHand();
        return;
    }
    const int settling = state_.GetNextPlayerToResolveBetsFor();
    if (settling != -1) {
        state_.SetCurPlayerIndex(settling, false);
        // The flag belongs to the seat being settled. Set at its announcement, it lets the next
        // pass skip the query and settle; it is cleared there so that the next seat can have its
        // own announcement.
        if (!flags[kStudAnnouncementMade] && AnnouncementQuery(settling)) {
            // The seat comes round again after the announcement.
            state_.ShowHandFaceUp(settling);
            flags[kStudAnnouncementMade] = 1;
            SetLineEvent(events_.announcement, kStudSpeakerDealer);
            stage_.Cue();
            return;
        }
        flags[kStudAnnouncementMade] = 0;
        const bool human = state_.IsHumanSeat(settling);
        // Only the event is stored now. The comment is chosen on a later Tick, after Payout, and
        // for the current seat, so the index set above has to stay until then.
        SetLineEvent(events_.result, human ? kStudSpeakerRandom : settling);
        ResolvePlayerBet(settling);
        return;
    }
    if (SettleSideStakeStep()) return;
    state_.SetCurPlayerIndex(-1, false);
    if (StudFlowInTournament() && !flags[kStudTournamentLineDone]) {
        flags[kStudTournamentLineDone] = 1;
        SetLineEvent(events_.tournament, kStudSpeakerRandom);
        stage_.Cue();
        return;
    }
    // The dealer's face-up hand serves as the flag of this last step: a Tick that finds it down
    // turns it up and cues, and the next one shows the dialog.
    if (state_.IsHandFaceUp(kStudDealerSeat)) {
        stage_.ShowContinueDialog();
        return;
    }
    state_.ShowHandFaceUp(kStudDealerSeat);
    stage_.Cue();
}

void StudGame::RevealDealerHand() {
    state_.ShowHandFaceUp(kStudDealerSeat);
    SetLineEvent(events_.reveal, kStudSpeakerDealer);
    stage_.Cue();
}

void StudGame::PlaceBet(int seat) {
    stage_.UpdateMenuItems();
    CasinoPlayer* p = state_.GetPlayer(seat);
    if (!p) {
        stage_.Cue();
        return;
    }
    // A bankMinimums below 1 counts as 1. With a table minimum of 5 and bankMinimums at 3, a seat
    // needs 15 dollars in the bank.
    const int min = TheCasinoSeam().GetMinDollarBet() * std::max(1, state_.Spec().bankMinimums);
    if (p->IsHuman()) {
        if (stage_.IsTutorialMode())
            stage_.SetTutorialPage(0);
        else
            stage_.ClearTutorial();
        if (!state_.Spec().finishedBettingDialog) {
            // The first chip ends the seat's betting; only a bank too small waits on nothing.
            if (p->GetBankDollars() >= min) return;
            if (StudFlowInTournament()) {
                // Tick is called directly below, so GetNextPlayerToBet has to pass over a seat
                // with bSitsOut set, or this would recurse without end.
                p->bSitsOut = 1;
                Tick();
            } else {
                stage_.ShowOutOfMoneyDialog(p);
            }
            return;
        }
        OfferHumanBetTurn(stage_, *p, state_.HasMoneyOnTheTable(seat), min, [this] { Tick(); });
        return;
    }
    // A computer seat takes two calls: the first sets the flag and asks to go on after the pause,
    // the second clears it and bets. Clearing it gives the next computer seat a pause of its own.
    if (!flags[kStudComputerBetPause]) {
        flags[kStudComputerBetPause] = 1;
        stage_.ContinueTick(stage_.GetComputerPause());
        return;
    }
    flags[kStudComputerBetPause] = 0;
    stage_.ClearTutorial();
    if (p->GetBankDollars() < min) {
        if (StudFlowInTournament())
            p->bSitsOut = 1;
        else
            stage_.FillSeatWithNewAIPlayer(seat);
        stage_.Cue();
        return;
    }
    // The array is indexed by bet kind, not by order of placing: if ComputerBetKindAt gives 1 for
    // i = 0, amounts[1] goes down first. It starts at zero, so kinds the game leaves alone are
    // skipped.
    Money amounts[kStudMaxBetsPerSeat] = {};
    GetComputerBets(seat, amounts);
    for (int i = 0; i < state_.Spec().betsPerSeat && i < kStudMaxBetsPerSeat; ++i) {
        const int k = ComputerBetKindAt(i);
        if (k < 0 || k >= kStudMaxBetsPerSeat || amounts[k].Cents() == 0) continue;
        state_.GetBet(seat, k).AddToBet(amounts[k], 0, true);
    }
    AfterComputerBets(seat);
    // Set even when every amount was zero, so a seat that chose no bet is still marked as done.
    p->bHasBet = 1;
    stage_.Cue();
}

void StudGame::Deal() { stage_.RunDealScript(); }

void StudGame::SelectAction(int seat) {
    if (state_.IsHumanSeat(seat)) {
        if (stage_.IsTutorialMode()) {
            stage_.SetTutorialPage(1);
            SetTutorialActionStrategy(seat);
        } else {
            stage_.ClearTutorial();
        }
        if (const int choice = AutomaticHumanChoice(seat); choice >= 0) {
            stage_.RunHumanLineScript(choice);
            return;
        }
        state_.ShowHandFaceUp(seat);
        if (ChipsWhileDeciding()) state_.SetCurPlayerIndex(seat, true);
        stage_.ShowActionDialog();
        return;
    }
    // The flag stays set through an announcement, so a seat pauses once. With announceDecision the
    // calls go: pause, announce, carry out; without it, pause and carry out.
    if (!flags[kStudComputerDecisionPause]) {
        flags[kStudComputerDecisionPause] = 1;
        stage_.ContinueTick(stage_.GetComputerPause());
        return;
    }
    if (state_.Spec().announceDecision && !flags[kStudDecisionAnnounced]) {
        // The line first; the choice is carried out at the next call.
        int choice = GetComputerDecision(seat);
        if (choice < 0 || choice >= state_.Spec().decisionCount || choice >= kStudMaxDecisions) choice = 0;
        flags[kStudDecisionAnnounced] = 1;
        // Kept so that the choice carried out is the one announced, whatever GetComputerDecision
        // returns on the next call.
        announcedChoice_ = choice;
        SetLineEvent(events_.decision[choice], seat);
        stage_.Cue();
        return;
    }
    flags[kStudComputerDecisionPause] = 0;
    int choice = GetComputerDecision(seat);
    if (flags[kStudDecisionAnnounced]) {
        flags[kStudDecisionAnnounced] = 0;
        choice = announcedChoice_;
    }
    if (choice < 0 || choice >= state_.Spec().decisionCount || choice >= kStudMaxDecisions) choice = 0;
    state_.ApplyDecision(seat, choice);
    if (!state_.Spec().announceDecision) SetLineEvent(events_.decision[choice], seat);
    state_.SetDecisionMade(seat, true);
    stage_.CueState(DecisionCue());
}

void StudGame::ResolvePlayerBet(int seat) {
    state_.ShowHandFaceUp(seat);
    stage_.Show();
    state_.Payout(seat);
    if (CasinoPlayer* p = state_.GetPlayer(seat)) p->bFinishedThisGame = 1;
    stage_.Cue();
}

// ---- The human's decision ---------------------------------------------------------------------

bool StudGame::HumanChooses(int choice) {
    const int seat = state_.GetCurPlayerIndex();
    if (choice < 0 || choice >= state_.Spec().decisionCount || !stage_.HasActionDialog()) return false;
    if (seat < 0 || !state_.IsHumanSeat(seat) || state_.DecisionMade(seat)) return false;
    // Whatever asks (button, key or menu item), a choice not offered is refused.
    if (!ChoiceOffered(seat, choice)) return false;
    // True although nothing was chosen: the click is used up and the dialog stays. The same choice
    // asked again passes, as practiceSuggestionShown is now set.
    if (MakePracticeSuggestion(seat, choice)) return true;
    if (RefuseHumanChoice(seat, choice)) return true;
    stage_.DeleteActionDialog();
    stage_.RunHumanLineScript(choice);
    return true;
}

bool StudGame::DoAction(int seat, int choice) {
    if (choice < 0 || choice >= state_.Spec().decisionCount) return false;
    if (!state_.IsHumanSeat(seat) || state_.DecisionMade(seat)) return false;
    // A choice from AutomaticHumanChoice does not go through HumanChooses, so this can be its
    // first check. False leaves the decision open.
    if (MakePracticeSuggestion(seat, choice)) return false;
    // Cleared so that the next decision can get a suggestion of its own.
    state_.practiceSuggestionShown = 0;
    state_.ApplyDecision(seat, choice);
    state_.SetDecisionMade(seat, true);
    // The rack's chosen chips stood on the plaque while a chip could still
    // go down; the decision ends that.
    if (CasinoPlayer* p = state_.GetPlayer(seat)) p->ClearChipsBet();
    state_.ShowHandFaceDown(seat);
    return true;
}

bool StudGame::MakePracticeSuggestion(int seat, int choice) {
    if (!stage_.IsPracticeMode() || !state_.IsHumanSeat(seat) || state_.practiceSuggestionShown) return false;
    const int advice = GetAdvice(seat);
    if (choice == advice) return false;
    state_.practiceSuggestionShown = 1;
    stage_.ShowStrategy(GetStrategyText(seat, advice).c_str());
    return true;
}

void StudGame::DoHint() {
    if (!stage_.IsTutorialMode() || StudFlowInTournament() || !stage_.HasActionDialog()) return;
    const int seat = state_.GetCurPlayerIndex();
    if (seat < 0) return;
    stage_.ShowHint(GetAdvice(seat));
}

// The line is reset before the choice is checked, so a false return also overwrites what the
// caller had in it.
bool StudGame::FoldOrPlayLine(int choice, int fold, int play, ChosenLineInfo& line) {
    line = ChosenLineInfo{};
    line.seat = state_.GetCurPlayerIndex();
    line.importance = 1.0;
    if (choice == fold)
        line.situation = random(2) == 0 ? SHARED_POKER_I_FOLD : POKER_I_FOLD;
    else if (choice == play)
        line.situation = THREE_CARD_POKER_I_WILL_PLAY;
    else
        return false;
    return true;
}

std::string StudGame::FoldOrPlayHandText(int handValue, bool fold, const char* foldKey, const char* playKey,
                                         const std::string& strategy, const char* format) {
    // The format receives the hand's name, the fold or play word and the strategy, in that order.
    char name[64] = {};
    GetHandValueText(handValue, name, sizeof name);
    return FormatString(format, name, GSS(fold ? foldKey : playKey), strategy);
}

void StudGame::SetTutorialActionStrategy(int seat) {
    const std::string text = GetCurrentHandText(seat);
    stage_.SetTutorialStrategy(GSS("SID_GENERIC_STRATEGY"), text.c_str());
}
