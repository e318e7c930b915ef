#include "games/baccarat/BaccaratGame.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "casino/table/TableRoundSteps.h"
#include "engine/core/zebGlue.h"
#include "games/baccarat/BaccaratAI.h"
#include "games/baccarat/BaccaratStage.h"
#include "games/baccarat/BaccaratState.h"
#include "platform/base/DebugLog.h"

namespace {
bool BaccaratFlowInTournament() { return TheCasinoSeam().InATournament(); }
}  // namespace

BaccaratGame::BaccaratGame(BaccaratState& state, BaccaratAI& ai, BaccaratStage& stage)
    : state_(state), ai_(ai), stage_(stage) {}

BaccaratGame::~BaccaratGame() = default;

void BaccaratGame::StartGame(int ticks) {
    betsCalled_ = computerPauseTaken_ = bettingClosed_ = shoeTalkDone_ = lastBetsSaved_ = 0;
    StartTableRoundAfter(state_, stage_, ticks);
}

void BaccaratGame::Tick() {
    stage_.Show();
    if (state_.lineToSpeak != kBaccaratLineNone) {
        HandleLineEvent();
        return;
    }
    if (!betsCalled_) {
        betsCalled_ = 1;
        state_.lineToSpeak = kBaccaratLineCallBets;
        state_.playerToSpeak = kBaccaratSpeakerDealer;
        stage_.Cue();
        return;
    }
    const int bettor = state_.GetNextPlayerToBet();
    if (bettor != -1) {
        CasinoPlayer* p = state_.GetPlayer(bettor);
        state_.SetCurPlayerIndex(bettor, p && p->IsHuman());
        PlaceBet(bettor);
        return;
    }
    if (!lastBetsSaved_) {
        state_.SaveLastBets();
        lastBetsSaved_ = 1;
    }
    if (!bettingClosed_) {
        bettingClosed_ = 1;
        state_.lineToSpeak = kBaccaratLineCloseBets;
        state_.playerToSpeak = kBaccaratSpeakerDealer;
        stage_.Cue();
        return;
    }
    if (state_.IsTimeToDeal()) {
        state_.SetCurPlayerIndex(-1, false);
        stage_.RunDealScript();
        return;
    }
    stage_.ShowGameResult();
    const int settling = state_.GetNextPlayerToResolveBetsFor();
    if (settling != -1) {
        state_.SetCurPlayerIndex(settling, false);
        const int line = ResolvePlayerBet(settling);
        CasinoPlayer* p = state_.GetPlayer(settling);
        state_.lineToSpeak = line;
        state_.playerToSpeak = (p && p->IsHuman()) ? kBaccaratSpeakerRandom : settling;
        stage_.Cue();
        return;
    }
    if (!shoeTalkDone_) {
        shoeTalkDone_ = 1;
        state_.UpdateScoreCards();
        state_.TalkAboutShoe();
        stage_.Cue();
        return;
    }
    state_.SetCurPlayerIndex(-1, false);
    stage_.ShowContinueDialog();
}

void BaccaratGame::PlaceBet(int seat) {
    stage_.UpdateMenuItems();
    CasinoPlayer* p = state_.GetPlayer(seat);
    if (!p) {
        stage_.Cue();
        return;
    }
    const int min = TheCasinoSeam().GetMinDollarBet();
    if (p->IsHuman()) {
        if (stage_.IsTutorialMode())
            stage_.SetTutorialPage(kBaccaratTutorialItems, 0);
        else
            stage_.ClearTutorial();
        OfferHumanBetTurn(stage_, *p, state_.HasMoneyOnTheTable(seat), min, [this] { Tick(); });
        return;
    }
    if (!computerPauseTaken_) {
        computerPauseTaken_ = 1;
        stage_.ContinueTick(stage_.GetComputerPause());
        return;
    }
    computerPauseTaken_ = 0;
    if (p->GetBankDollars() >= min) {
        const int dollars = ai_.GetBet(seat);
        const BaccaratBetKind kind = BaccaratAI::ChooseBetKind();
        static constexpr int kLineOfKind[] = {kBaccaratLineBetTie, kBaccaratLineBetBanker, kBaccaratLineBetPlayer};
        state_.lineToSpeak = kLineOfKind[kind];
        state_.playerToSpeak = seat;
        Money amount{dollars, 0};
        state_.GetBet(seat, kind).AddToBet(amount, 0, true);
        DebugString("AI player %d added %d to bet\n", seat, dollars);
        if (CasinoPlayer* cur = state_.GetCurPlayer()) cur->bHasBet = 1;
    } else if (BaccaratFlowInTournament()) {
        p->bSitsOut = 1;
    } else {
        stage_.FillSeatWithNewAIPlayer(seat);
    }
    stage_.Cue();
}

int BaccaratGame::ResolvePlayerBet(int seat) {
    state_.Payout(seat);
    CasinoPlayer* p = state_.GetPlayer(seat);
    if (p) p->bFinishedThisGame = 1;
    stage_.ArmNextTick();
    return (p && !p->IsHuman() && state_.WonBetWithNatural(seat)) ? kBaccaratLineNatural : kBaccaratLineResult;
}
