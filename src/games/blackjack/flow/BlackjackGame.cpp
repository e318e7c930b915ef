// The round flow's phases: betting, the deal, insurance, the dealer's and
// the players' blackjacks, play, the dealer's hand, settling and the end.

#include "games/blackjack/flow/BlackjackGame.h"

#include <algorithm>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "games/blackjack/strategy/BlackjackAI.h"
#include "games/blackjack/flow/BlackjackStage.h"
#include "games/blackjack/rules/BlackjackState.h"
#include "games/blackjack/strategy/BlackjackTutorialPages.h"
#include "platform/base/DebugLog.h"

BlackjackGame::BlackjackGame(BlackjackState& state, BlackjackAI& ai, BlackjackStage& stage)
    : state_(state), ai_(ai), stage_(stage) {}

BlackjackGame::~BlackjackGame() = default;

void BlackjackGame::Init() {
    for (int32_t& said : outOfMoneySaid) said = 0;
}

void BlackjackGame::StartGame(int ticks) {
    computerBetPauseTaken = betsCalled = insuranceCalled = 0;
    dealerBlackjackShown = dealerBlackjackSeatStep = 0;
    playerBlackjackCalled = playerBlackjackSaid = 0;
    computerActionAnnounced = actionInProgress = resolveStep = 0;
    dealerTotalCalled = resultCalled = resultReacted = 0;
    tournamentLineSaid = lastBetsSaved = adviceShown = 0;
    insuranceLossShown = 0;
    settledSeat = settledHand = -1;
    if (ticks > 0) {
        stage_.StartGameAfter(ticks);
        return;
    }
    state_.ResetForNewGame();
    stage_.Cue();
}

void BlackjackGame::Request(int line, int speaker) {
    state_.lineToSpeak = line;
    state_.playerToSpeak = speaker;
}

bool BlackjackGame::IsHumanSeat(int seat) const {
    CasinoPlayer* p = state_.GetPlayer(seat);
    return p && p->IsHuman();
}

void BlackjackGame::Tick() {
    stage_.ShowTable();
    stage_.UpdateActionMenuItems(false);

    if (state_.lineToSpeak != kLineNone) {
        HandleLineEvent(nullptr);
        return;
    }
    if (!betsCalled) {
        betsCalled = 1;
        Request(kLinePlaceBets, kSpeakerDealer);
        stage_.Cue();
        return;
    }
    int seat = state_.GetNextPlayerToBet();
    if (seat != -1) {
        state_.SetCurPlayerIndex(seat, IsHumanSeat(seat));
        PlaceBet(seat);
        return;
    }
    if (!lastBetsSaved) {
        // Every hand of this game is booked under the count its bet was
        // placed at, however the count moves while the hand is played.
        state_.SaveLastBets();
        state_.RecordBetTrueCount();
        lastBetsSaved = 1;
    }
    if (!state_.IsAnyoneInTheGame()) {
        state_.SetCurPlayerIndex(-1, false);
        StartGame(kNobodyBetRestartTicks);
        return;
    }
    if (state_.IsTimeToDeal()) {
        state_.SetCurPlayerIndex(-1, false);
        Deal();
        return;
    }
    if (StepAfterDeal()) return;
    seat = state_.GetNextPlayerToOfferInsuranceTo();
    if (seat != -1) {
        state_.SetCurPlayerIndex(seat, false);
        ChanceForInsurance(seat);
        return;
    }
    if (state_.DealerHasBlackjack()) {
        state_.SetCurPlayerIndex(-1, false);
        HandleDealersBlackjack();
        return;
    }
    seat = state_.GetNextPlayerToTakeInsuranceBetFrom();
    if (seat != -1) {
        if (!insuranceLossShown) {
            // The dealer has no blackjack: the insurance stakes stay in
            // sight a moment, marked lost, before they are taken.
            insuranceLossShown = 1;
            state_.SetCurPlayerIndex(-1, false);
            stage_.MarkInsuranceLost();
            stage_.ContinueTick(std::max(2 * stage_.GetComputerPause(), kInsuranceLostPauseTicks));
            return;
        }
        state_.SetCurPlayerIndex(seat, false);
        state_.DoLoseInsuranceBetPayout(seat);
        // The mark goes with the stake.
        stage_.MarkInsuranceLost();
        stage_.Cue();
        return;
    }
    seat = state_.GetNextPlayerToTakeAction();
    if (seat != -1) {
        state_.SetCurPlayerIndex(seat, false);
        if (state_.HasBlackjack(seat)) HandlePlayersBlackjack(seat);
        else if (!actionInProgress) TakeAction(seat);
        else ResolveCurrentAction(seat);
        return;
    }

    // The dealer announces the total, draws, announces, draws.
    state_.SetCurPlayerIndex(-1, false);
    if (!state_.IsDealerDoneWithOwnHand()) {
        if (!dealerTotalCalled) {
            dealerTotalCalled = 1;
            Request(kLineHandTotal, kSpeakerDealer);
            stage_.Cue();
        } else {
            dealerTotalCalled = 0;
            stage_.ArmNextTick();
            stage_.RunHitScript();
        }
        return;
    }
    // A bust dealer's last card was called by the hit script.
    if (!dealerTotalCalled && !state_.Busted(kBlackjackDealer, 0)) {
        dealerTotalCalled = 1;
        Request(kLineHandTotal, kSpeakerDealer);
        stage_.Cue();
        return;
    }

    if (resultCalled || state_.GetNextPlayerToResolveBetsFor() != -1) {
        SettleStep();
        return;
    }
    if (TheCasinoSeam().InATournament() && !tournamentLineSaid) {
        tournamentLineSaid = 1;
        Request(kLineTournament, kSpeakerRandom);
        stage_.Cue();
        return;
    }
    state_.SetCurPlayerIndex(-1, false);
    stage_.ShowContinueDialog();
}

int BlackjackGame::ResultHand(int seat) const {
    if (seat == settledSeat && settledHand >= 0) return settledHand;
    for (int h = kBlackjackHands - 1; h >= 0; --h)
        if (state_.GetHandResult(seat, h) != kResultUnresolved) return h;
    return -1;
}

// Three Ticks a hand: settle it and have the dealer call its result, have
// its owner react to it, then go on to the next hand. The seat and hand are
// remembered, so neither line is about a hand settled later.
void BlackjackGame::SettleStep() {
    if (!resultCalled) {
        const int seat = state_.GetNextPlayerToResolveBetsFor();
        state_.SetCurPlayerIndex(seat, false);
        settledSeat = seat;
        settledHand = -1;
        for (int h = 0; h < kBlackjackHands; ++h)
            if (state_.GetPlayerCard(seat, h, 0) && state_.GetHandResult(seat, h) == kResultUnresolved) {
                settledHand = h;
                break;
            }
        state_.DetermineFinalPayout(seat);
        resultCalled = 1;
        Request(kLineResult, kSpeakerDealer);
    } else if (!resultReacted) {
        state_.SetCurPlayerIndex(settledSeat, false);
        resultReacted = 1;
        Request(kLineReactToResult, SpeakerFor(settledSeat));
    } else {
        resultCalled = resultReacted = 0;
        settledSeat = settledHand = -1;
    }
    stage_.Cue();
}

void BlackjackGame::PlaceBet(int seat) {
    CasinoPlayer* p = state_.GetPlayer(seat);
    if (!p) return;
    const bool tournament = TheCasinoSeam().InATournament();
    if (p->IsHuman()) {
        if (stage_.IsTutorialMode()) {
            stage_.SetTutorialPage(kBlackjackTutorialBetting);
            state_.SetTutorialBettingStrategy(static_cast<short>(state_.GetTrueCount()));
        } else {
            stage_.ClearTutorial();
        }
        if (!p->CanPlaceMinBet()) {
            if (tournament) {
                p->bSitsOut = 1;
                Tick();
            } else if (state_.ShouldShowOutOfMoneyDialog(seat)) {
                stage_.ShowOutOfMoneyDialog(p);
            }
        } else {
            OpenHumanBetting(seat);
        }
        // Otherwise the human's chips and deal command bring the next Tick.
        return;
    }
    if (!computerBetPauseTaken) {
        computerBetPauseTaken = 1;
        stage_.ContinueTick(stage_.GetComputerPause());
        return;
    }
    computerBetPauseTaken = 0;
    stage_.ClearTutorial();
    if (p->CanPlaceMinBet()) {
        PlaceComputerBet(seat);
        p->bHasBet = 1;
    } else if (tournament) {
        p->bSitsOut = 1;
    } else {
        stage_.FillSeatWithNewAIPlayer(seat);
    }
    stage_.Cue();
}

void BlackjackGame::PlaceComputerBet(int seat) {
    Money amount{ai_.GetBet(seat), 0};
    state_.GetBet(seat).AddToBet(amount, 0, true);
}

void BlackjackGame::Deal() {
    stage_.HideAllMenus();
    for (int s = 0; s < kBlackjackSeats; ++s)
        if (CasinoPlayer* p = state_.GetPlayer(s)) p->SetLastNet(Money{0, 0});
    if (state_.NeedToShuffleDeck()) {
        // The cards come at the Tick after the riffle.
        state_.ShuffleDeck();
        stage_.ArmNextTick();
        stage_.PlayShuffleSound();
        return;
    }
    stage_.RunDealScript();
}

void BlackjackGame::ChanceForInsurance(int seat) {
    if (!insuranceCalled) {
        insuranceCalled = 1;
        Request(kLineOfferInsurance, kSpeakerDealer);
        stage_.Cue();
        return;
    }
    if (IsHumanSeat(seat)) {
        stage_.ShowInsuranceDialog();
        return;
    }
    const bool yes = ai_.WantsToTakeInsurance(seat);
    state_.SetPlayerWantsInsurance(seat, yes);
    if (yes) Request(kLineTakeInsurance, seat);
    stage_.Cue();
}

void BlackjackGame::HandleDealersBlackjack() {
    if (!dealerBlackjackShown) {
        dealerBlackjackShown = 1;
        stage_.RevealDealerHoleCard();
        Request(kLineDealerBlackjack, kSpeakerDealer);
        stage_.Cue();
        return;
    }
    const int seat = state_.GetNextPlayerToPayoutInsuranceTo();
    if (seat == -1) {
        state_.SetCurPlayerIndex(-1, false);
        stage_.ShowContinueDialog();
        return;
    }
    state_.SetCurPlayerIndex(seat, false);
    // The reaction is chosen before the seat is settled.
    if (!dealerBlackjackSeatStep) {
        dealerBlackjackSeatStep = 1;
        Request(kLineReactToDealerBlackjack, SpeakerFor(seat));
    } else {
        dealerBlackjackSeatStep = 0;
        state_.DoDealerHadBlackjackPayout(seat);
    }
    stage_.Cue();
}

void BlackjackGame::HandlePlayersBlackjack(int seat) {
    if (!playerBlackjackCalled) {
        playerBlackjackCalled = 1;
        Request(kLinePlayerBlackjack, kSpeakerDealer);
    } else if (!playerBlackjackSaid) {
        playerBlackjackSaid = 1;
        Request(kLineMyBlackjack, seat);
    } else {
        playerBlackjackCalled = playerBlackjackSaid = 0;
        state_.DoPlayerHadBlackjackPayout(seat);
    }
    stage_.Cue();
}

void BlackjackGame::TakeAction(int seat) {
    // A hand just made by a split gets its second card without a decision.
    if (state_.GetNumCardsPlayerHasInHand(seat, -1) == 1) {
        DoAction(seat, kActionHit, false);
        return;
    }
    if (IsHumanSeat(seat)) {
        if (stage_.IsTutorialMode()) {
            stage_.SetTutorialPage(kBlackjackTutorialPlay);
            state_.SetTutorialAction();
            state_.SetTutorialActionStrategy();
        } else {
            stage_.ClearTutorial();
        }
        stage_.ShowActionDialog();
        return;
    }
    stage_.ClearTutorial();
    if (state_.GetPendingAction() == kActionNone) state_.SetPendingAction(ai_.GetAction(seat));
    if (!computerActionAnnounced) {
        computerActionAnnounced = 1;
        Request(kLineAnnounceAction, seat);
        stage_.Cue();
        return;
    }
    computerActionAnnounced = 0;
    DoAction(seat, kActionNone, true);
}

bool BlackjackGame::DoAction(int seat, int action, bool adviceCheck) {
    if (action == kActionNone) action = state_.GetPendingAction();
    if (action < kActionStand || action > kActionSurrender) {
        OSAssertNamed("false");
        return true;
    }
    if (adviceCheck && !adviceShown && IsHumanSeat(seat) && stage_.IsPracticeMode() && action != ai_.GetAction(seat)) {
        stage_.ShowActionDialog();
        adviceShown = 1;
        stage_.ShowStrategy();
        return false;
    }
    adviceShown = 0;
    state_.SetPendingAction(action);
    actionInProgress = 1;
    switch (action) {
        case kActionStand: ResolveCurrentAction(seat); break;
        case kActionDouble:
            state_.DoubleDown(seat, state_.GetActiveHand(seat));
            stage_.ShowTable();
            [[fallthrough]];
        case kActionHit:
            stage_.ArmNextTick();
            stage_.RunHitScript();
            break;
        case kActionSplit:
            state_.SplitHand(seat, state_.GetActiveHand(seat));
            stage_.ShowBetArea(seat);
            stage_.Cue();
            break;
        case kActionSurrender:
            state_.Surrender(seat);
            ResolveCurrentAction(seat);
            break;
        default: break;
    }
    return true;
}

void BlackjackGame::ResolveCurrentAction(int seat) {
    if (!resolveStep) {
        resolveStep = 1;
        Request(kLineReactToAction, SpeakerFor(seat));
    } else {
        resolveStep = actionInProgress = 0;
        state_.ResolvePlayerAction(seat);
    }
    stage_.Cue();
}
