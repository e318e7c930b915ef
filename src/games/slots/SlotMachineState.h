#pragma once
// The reel slot machine: credits, bets and the outcome of a spin on the
// credit-machine base. It decides where the reels stop as the spin starts
// (the reels then only show it), pays when they have stopped (DoPayout) and
// reaches the display, dialogs and tutorial panel through a SlotMachineSeam.
//
// A progressive jackpot is only looked at while a spin is decided; the pool
// the spin won goes back to its start once, when DoPayout pays it.

#include <functional>

#include "casino/money/CasinoMachineState.h"
#include "games/slots/SlotEvaluation.h"
#include "games/slots/SlotMachineSeam.h"
#include "games/slots/SlotSpinDecision.h"

// Reads an integer key of the application's ini file (debug keys).
using SlotIniReader = std::function<int(const char* key, int defaultValue)>;
// The application's ini file, or the default when there is none.
int SlotAppIniValue(const char* key, int defaultValue);

constexpr int kSlotClickSound = 3207371;
constexpr int kSlotHallOfFamePayout = 4;

enum SlotButton { kSlotBetMax, kSlotBetOne, kSlotPlayMax, kSlotSpin, kSlotCashOut, kSlotInsertCredits };

class SlotMachineState : public CasinoMachineState {
public:
    SlotMachineState(SlotMachineUnit& theme, SlotMachineSeam& seam, SlotIniReader ini = SlotAppIniValue);

    void Init();
    void DoClick(int button);
    void Spin();
    void PickFinalSymbols();
    void DoPayout();
    bool CanPullArm() { return seam_.IsSpinButtonEnabled(); }

    int GetMaxCreditsCanBetForThisMachine() override { return theme_.GetMaxCreditsCanBet(); }
    // From the pull to the payout a spin counts as decided: leaving then
    // finishes it (stops, win, pool, record) without the reels.
    MachineRoundPhase GetRoundPhase() override;
    // What leaving now pays, apart: the meter, what is owed and credits bet
    // on no spin yet; and the decided spin's win (0 without one) with the
    // credits it staked. Together they are what LeaveMachine pays.
    Money GetMoneyWithoutOutcome();
    bool SpinDecided() const { return stage_ == SpinStage::Decided; }
    Money GetDecidedSpinWin() { return SpinDecided() ? GetMoneyFromCredits(amountWon) : Money{0, 0}; }
    Money GetDecidedSpinStake();
    int GetNumPayoutsForSlot() const { return theme_.GetNumPayouts(); }
    bool IsOldProgressive() const { return theme_.IsProgressive() && theme_.GetType() != 1; }
    bool IsNewProgressive() const { return theme_.IsProgressive() && theme_.GetType() == 1; }
    bool IsNewLargeFormat() const { return theme_.GetType() == 1; }
    // The jackpot the reader board shows, in dollars.
    int64_t GetProgressiveJackpotDollars();
    // What the jackpot pays now in credits; the pool is left alone.
    SlotProgressiveOffer PeekProgressiveJackpot();
    bool JustWonSomething() const;
    int GetHighestCoinPayoutIndex() const;

    int GetReelIndexFromVisibleReel(int reel, int row) const;
    int GetVisiblePayoutLineReelValue(int reel, int line) const;
    int GetIconJustAboveCenterLine(int reel) const { return ReelSymbol(reel, 1); }
    int GetIconJustBelowCenterLine(int reel) const { return ReelSymbol(reel, 3); }

    // Counts the accept loop's passes from now on (null stops).
    void SetPassCounts(SlotPassCounts* counts) { passCounts_ = counts; }
    SlotMachineUnit& Theme() { return theme_; }

    int32_t paylineHit[kSlotMaxLines] = {0, 0, 0, 0, 0};
    int8_t reelSymbols[kSlotReels][kSlotStripCells] = {};
    int32_t reelStop[kSlotReels] = {0, 0, 0};
    int32_t lineCombo[kSlotMaxLines] = {-1, -1, -1, -1, -1};
    int32_t amountWon = 0;
    int32_t jackpotHit = 0;
    int32_t winLightsRunning = 0;
    int32_t specialWin = 0;

protected:
    // Decides the spin if the reels had not yet, then pays it as DoPayout
    // does, without the display's texts and lights; the display's own
    // DoPayout that may still come pays nothing more.
    void FinishDecidedRound() override;

private:
    enum class SpinStage { Idle, Turning, Decided };
    void DecideOutcome();
    void PayOutcome();
    int ReelSymbol(int reel, int row) const;
    void ClearOutcome();
    void DecideStops(int coins);
    void ApplyForcedStops();

    SlotMachineUnit& theme_;
    SlotMachineSeam& seam_;
    SlotIniReader ini_;
    SlotPassCounts* passCounts_ = nullptr;
    // The pool key the decided spin won, paid and reset by DoPayout; -1 none.
    int pendingPoolKey_ = -1;
    bool forcedStopLogged_[kSlotReels] = {false, false, false};
    SpinStage stage_ = SpinStage::Idle;
    // Set when leaving finished the spin: the display's late calls are void.
    bool finishedForLeaving_ = false;
    // From the pull to the payout: the reels show the outcome drawn at the pull.
    bool spinUnderWay_ = false;
};
