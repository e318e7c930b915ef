/*
 * Carries a slot machine from button press to payment. Spin draws and evaluates the outcome before
 * it asks the seam to turn the reels, and DoPayout later credits the stored result.
 * FinishDecidedRound makes the same payment when the player leaves first. stage_, spinUnderWay_
 * and finishedForLeaving_ keep these paths from drawing or paying one spin twice. The query
 * methods at the end read reelStop and lineCombo as the last decision left them.
 */
#include "games/slots/SlotMachineState.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "casino/money/CasinoSeam.h"
#include "engine/core/zebEntry.h"
#include "games/slots/SlotTutorialPage.h"
#include "platform/app/Application.h"
#include "platform/base/DebugLog.h"
#include "platform/base/IniFile.h"

int SlotAppIniValue(const char* key, int defaultValue) {
    if (!pApp || !pApp->iniFile || !key) return defaultValue;
    return pApp->iniFile->ReadValue(key, defaultValue);
}

SlotMachineState::SlotMachineState(SlotMachineUnit& theme, SlotMachineSeam& seam, SlotIniReader ini)
    : theme_(theme), seam_(seam), ini_(std::move(ini)) {}

void SlotMachineState::Init() {
    for (int reel = 0; reel < kSlotReels; ++reel)
        for (int i = 0; i < kSlotStripCells; ++i) reelSymbols[reel][i] = static_cast<int8_t>(theme_.GetReelValue(reel, i));
    std::fill(std::begin(lineCombo), std::end(lineCombo), -1);
    jackpotHit = winLightsRunning = specialWin = 0;
    // Gives the reels a starting position without evaluating it, so lineCombo stays at -1, stage_
    // stays Idle and nothing can be won from it.
    DecideStops(creditsBet);
    if (seam_.IsTutorialMode())
        seam_.SetTutorialInfo(kSlotTutorialItems, SlotTutorialPage());
    else
        seam_.ClearTutorialInfo();
}

void SlotMachineState::DoClick(int button) {
    if (button >= kSlotBetMax && button <= kSlotCashOut) seam_.PlaySound(kSlotClickSound);
    switch (button) {
    case kSlotBetMax:
        BetMax();
        seam_.Show();
        break;
    case kSlotBetOne:
        // At the largest bet the click still sounds and refreshes the display, but adds no credit.
        if (creditsBet < GetMaxCreditsCanBetForThisMachine()) BetOne();
        seam_.Show();
        break;
    case kSlotPlayMax:
        BetMax();
        seam_.Show();
        // BetMax can leave the bet at 0, and then no spin starts.
        if (creditsBet != 0) Spin();
        break;
    case kSlotSpin:
        Spin();
        break;
    case kSlotCashOut:
        CashOut();
        seam_.Show();
        seam_.ShowCashout();
        break;
    case kSlotInsertCredits:
        // Credits on the meter or already bet open the credit dialog even when the bank cannot buy
        // a single credit.
        if (GetCreditsFromMoney(GetBank()) >= 1 || credits > 0 || creditsBet > 0)
            seam_.ShowCreditDialog();
        else
            seam_.ShowOutOfMoneyDialog(0);
        break;
    default:
        break;
    }
}

void SlotMachineState::Spin() {
    stage_ = SpinStage::Turning;
    finishedForLeaving_ = false;
    // The outcome is drawn as the spin starts: from here every way of
    // leaving pays this spin, and the reels only show it.
    ClearOutcome();
    // Refreshed between clearing and deciding, while amountWon is 0, so the new win is not there
    // to be read before the reels turn.
    seam_.UpdatePayoutText();
    DecideOutcome();
    // From here PickFinalSymbols returns at once, which keeps a late call from the display from
    // drawing a second outcome.
    spinUnderWay_ = true;
    seam_.SpinReels();
}

void SlotMachineState::ClearOutcome() {
    // The empty mark is -1 because 0 is a valid index; JustWonSomething and
    // GetHighestCoinPayoutIndex rely on it.
    std::fill(std::begin(lineCombo), std::end(lineCombo), -1);
    std::fill(std::begin(paylineHit), std::end(paylineHit), 0);
    amountWon = jackpotHit = specialWin = 0;
    pendingPoolKey_ = -1;
    theme_.Reset();
}

void SlotMachineState::DecideStops(int coins) {
    SlotSpinDecider decider(theme_, coins, PeekProgressiveJackpot(), passCounts_);
    int stops[kSlotReels];
    decider.Decide(stops);
    std::copy_n(stops, kSlotReels, reelStop);
}

void SlotMachineState::ApplyForcedStops() {
    for (int reel = 0; reel < kSlotReels; ++reel) {
        char key[32];
        std::snprintf(key, sizeof key, "SlotReel%d", reel);
        // -1 serves both as the default and as "not set", so a reel without a key keeps its
        // decided stop. SlotReel0=5 puts the first reel on strip index 5.
        const int value = ini_ ? ini_(key, -1) : -1;
        if (value == -1) continue;
        if (value >= 0 && value < kSlotStripCells) {
            reelStop[reel] = value;
        } else if (!forcedStopLogged_[reel]) {
            DebugString("%s=%d is not a strip index 0..21; the reel stops where it was decided", key, value);
            // Remembered per reel because this runs for each decided spin and a bad value would
            // otherwise be logged every time.
            forcedStopLogged_[reel] = true;
        }
    }
}

void SlotMachineState::PickFinalSymbols() {
    // A spin decided as it started keeps its outcome.
    if (finishedForLeaving_ || spinUnderWay_) return;
    ClearOutcome();
    seam_.UpdatePayoutText();
    DecideOutcome();
}

void SlotMachineState::DecideOutcome() {
    const int coins = creditsBet;
    DecideStops(coins);
    // Must come before the evaluation, so that the win belongs to the stops the reels will show.
    ApplyForcedStops();
    const int denomination = TheCasinoSeam().GetMachineValue();
    theme_.coinsBet = coins;
    const SlotSpinResult result = EvaluateSlotSpin(theme_, reelStop, coins, PeekProgressiveJackpot());
    // The win is computed in 64 bits but stored in 32, so 3,000,000,000 credits would be held as
    // 2,147,483,647.
    amountWon = static_cast<int32_t>(std::min<int64_t>(result.win, INT_MAX));
    std::copy_n(result.lineCombo, kSlotMaxLines, lineCombo);
    std::copy_n(result.paylineHit, kSlotMaxLines, paylineHit);
    jackpotHit = result.jackpotHit;
    specialWin = result.specialWin;
    // Only the key is noted here. The pool keeps its amount until PayOutcome, so deciding a spin
    // does not yet change the jackpot.
    pendingPoolKey_ = result.progressivePaid ? SlotProgressiveKey(denomination) : -1;
    stage_ = SpinStage::Decided;
}

// Consumes the stake, adds the win and resets a won pool. amountWon is left standing because both
// callers still need it for the hall of fame record and clear it themselves.
void SlotMachineState::PayOutcome() {
    creditsBet = 0;
    SetCredits(static_cast<int64_t>(credits) + amountWon);
    if (pendingPoolKey_ >= 0) TheCasinoSeam().SetProgressiveJackpot(pendingPoolKey_);
    // Cleared with the payment so that a further call cannot reset the pool again.
    pendingPoolKey_ = -1;
    stage_ = SpinStage::Idle;
    spinUnderWay_ = false;
}

void SlotMachineState::DoPayout() {
    if (finishedForLeaving_) return;
    // Called while creditsBet and amountWon still hold the spin's values; PayOutcome clears the
    // bet.
    seam_.ShowSpinResult();
    PayOutcome();
    seam_.UpdatePayoutText();
    seam_.SubmitHallOfFameRecord(0, kSlotHallOfFamePayout, GetMoneyFromCredits(amountWon));
    amountWon = 0;
    seam_.UpdateCreditsText();
    seam_.SetBetButtonEnability();
}

Money SlotMachineState::GetMoneyWithoutOutcome() {
    // Once the spin is decided the bet moves to GetDecidedSpinStake, so the two sums never count
    // it twice. With 10 credits, 3 bet, numBets 0 and nothing owed, this gives 13 credits before
    // the decision and 10 after it, with 3 reported as stake.
    const int64_t bet = SpinDecided() ? 0 : static_cast<int64_t>(creditsBet) * std::max(numBets, 1);
    return GetMoneyFromCredits(static_cast<int64_t>(credits) + owedCredits + bet);
}

Money SlotMachineState::GetDecidedSpinStake() {
    return SpinDecided() ? GetMoneyFromCredits(static_cast<int64_t>(creditsBet) * std::max(numBets, 1)) : Money{0, 0};
}

MachineRoundPhase SlotMachineState::GetRoundPhase() {
    // Turning counts as decided too, as FinishDecidedRound can complete the draw itself.
    if (stage_ != SpinStage::Idle) return MachineRoundPhase::OutcomeDecided;
    return CasinoMachineState::GetRoundPhase();
}

void SlotMachineState::FinishDecidedRound() {
    // A spin caught before its draw is decided now; one already Decided keeps its stops and win.
    if (stage_ == SpinStage::Turning) {
        ClearOutcome();
        DecideOutcome();
    }
    PayOutcome();
    seam_.SubmitHallOfFameRecord(0, kSlotHallOfFamePayout, GetMoneyFromCredits(amountWon));
    amountWon = 0;
    // Stays set until the next Spin, so a late DoPayout or PickFinalSymbols returns without
    // effect.
    finishedForLeaving_ = true;
}

int64_t SlotMachineState::GetProgressiveJackpotDollars() {
    int32_t pools[5];
    for (int i = 0; i < 5; ++i) pools[i] = TheCasinoSeam().GetProgressivePool(i);
    return SlotProgressiveDollars(theme_.MachineId(), TheCasinoSeam().GetMachineValue(), pools);
}

SlotProgressiveOffer SlotMachineState::PeekProgressiveJackpot() {
    int32_t pools[5];
    for (int i = 0; i < 5; ++i) pools[i] = TheCasinoSeam().GetProgressivePool(i);
    return SlotProgressiveOfferFor(theme_.MachineId(), TheCasinoSeam().GetMachineValue(), pools);
}

bool SlotMachineState::JustWonSomething() const {
    return std::any_of(std::begin(lineCombo), std::end(lineCombo), [](int v) { return v != -1; });
}

int SlotMachineState::GetHighestCoinPayoutIndex() const {
    const int payouts = theme_.GetNumPayouts();
    int best = -1;
    for (int v : lineCombo) {
        if (v == -1) continue;
        int rank = v;
        // On multi-line themes a lower index ranks higher, so the rank is turned round: with 9
        // payouts, index 2 ranks 7 and index 6 ranks 3. The top display index gets payouts - 1,
        // and an index beyond the table is held at 0. Single-line themes use the index as it is.
        // With no winning line the method returns -1.
        if (theme_.GetNumLines() != 1) rank = v == kSlotTopDisplayIndex ? payouts - 1 : std::max(0, payouts - v);
        best = std::max(best, rank);
    }
    return best;
}

int SlotMachineState::GetReelIndexFromVisibleReel(int reel, int row) const {
    if (reel < 0 || reel >= kSlotReels) return 0;
    return SlotReelIndex(reelStop[reel], row);
}

int SlotMachineState::ReelSymbol(int reel, int row) const {
    // Needs its own check: the index lookup answers 0 for a bad reel, but reelSymbols[reel] would
    // still be read out of bounds.
    if (reel < 0 || reel >= kSlotReels) return kSlotBlank;
    return reelSymbols[reel][GetReelIndexFromVisibleReel(reel, row)];
}

int SlotMachineState::GetVisiblePayoutLineReelValue(int reel, int line) const {
    const int row = SlotLineRow(line, reel);
    return row < 0 ? kSlotBlank : ReelSymbol(reel, row);
}
