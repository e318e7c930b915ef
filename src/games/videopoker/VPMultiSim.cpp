/*
 * Measures the machine's return by playing it without a screen, a room script or a player. Each
 * round resets the meter, bets the maximum, holds what the advice says and draws; the change in
 * credits becomes one sample. The samples' sum and sum of squares then give the mean and its
 * standard error. The machine lives in an inner block, so it is destroyed before the earlier
 * casino seam returns.
 */
#include "games/videopoker/VPMultiSim.h"

#include <algorithm>
#include <cmath>

#include "casino/money/NullCasinoSeam.h"
#include "engine/core/zebGlue.h"
#include "games/videopoker/VPMultiState.h"
#include "platform/base/OSRandom.h"

namespace {

constexpr int kDollarDenomination = 3;
constexpr int kStartCredits = 500000;
constexpr int kCreditsPerHand = 5;

class QuietDisplay : public VPMultiDisplay {
public:
    void ShowCard(CardValue, int) override {}
    void HideCard(int) override {}
    void ShowAfterDeal() override {}
    void ShowPreDeal() override {}
    void ShowBetIncrease() override {}
    void ShowInitial() override {}
    void ShowResult(int) override {}
    void EnableHoldAllButton(bool) override {}
    void EnableDealButton(bool) override {}
    void ShowCashOut() override {}
    void FlashBillInsert() override {}
    void UpdateHands(bool) override {}
    void UpdateNumHands() override {}
};

// No room script: every deal completes at once. No seat either: the meter
// always holds the bet.
class QuietRoom : public VideoPokerRoomSeam {
public:
    bool IsPracticeMode() override { return false; }
    bool IsAttractMode() override { return false; }
    void ShowCreditDialog() override {}
    void ShowOutOfMoneyDialog() override {}
    void EnableMenuItem(int, bool) override {}
    void ShowTutorialPage(int) override {}
    void ShowAdvice(const char*) override {}
    void ShowStrategy() override {}
    zebScript* GetRoomScript() override { return nullptr; }
    int GetDealDelayTicks() override { return 0; }
    void ContinueAttract() override {}
};

}  // namespace

VPMultiSimResult SimulateVPMulti(int machineType, int hands, long rounds, int seed) {
    CasinoSeam& previous = TheCasinoSeam();
    NullCasinoSeam seam;
    seam.machineId = machineType;
    seam.machineValue = kDollarDenomination;
    // Installed before the machine is constructed, so the machine meets this seam from its first
    // call.
    SetCasinoSeam(&seam);

    OSRandom random(seed);
    RandomGeneratorScope drawFrom(random);
    QuietDisplay display;
    QuietRoom room;
    VPMultiSimResult result;
    {
        VPMultiState machine(display, room);
        machine.SetRandomSource(&random);
        machine.GetExtraHands().SetLogging(false);
        machine.SetCredits(kStartCredits);
        machine.Init();
        machine.SetNumberOfHands(hands);
        // The count is read back from the machine, since a refused SetNumberOfHands leaves the old
        // one standing. With 50 hands the stake is 250 credits.
        const double staked = static_cast<double>(kCreditsPerHand) * machine.GetNumberOfHands();
        double sum = 0.0;
        double sumSquares = 0.0;
        for (long r = 0; r < rounds; ++r) {
            // A fresh meter each round gives the net below a fixed baseline and keeps losses from
            // adding up.
            machine.SetCredits(kStartCredits);
            machine.DoClick(kVideoPokerBetMax);
            // Without a deal there is nothing to hold or draw; the run ends early and
            // result.rounds tells how many rounds counted.
            if (machine.GetDealStage() != kVideoPokerChoosingHolds) break;
            machine.HoldTheAdvice();
            machine.DoClick(kVideoPokerDealDraw);
            // Staking 250 and ending on 500100 credits means 350 came back: 350 / 250 - 1 = 0.4. A
            // round that pays nothing gives -1.
            const double net = (machine.GetCredits() - (kStartCredits - staked)) / staked - 1.0;
            sum += net;
            sumSquares += net * net;
            ++result.rounds;
        }
        if (result.rounds > 0) {
            const double n = static_cast<double>(result.rounds);
            const double mean = sum / n;
            // Sample variance, taken as 0 for a single round. Nets of 0.4 and -1 give a mean of
            // -0.3 and a variance of 1.16 - 0.18 = 0.98, hence a return of -30 percent with an
            // error of 70.
            const double variance = n > 1 ? (sumSquares - n * mean * mean) / (n - 1) : 0.0;
            result.returnPercent = 100.0 * mean;
            // Rounding can push a variance near zero slightly below it, which sqrt must not see.
            result.standardErrorPercent = 100.0 * std::sqrt(std::max(variance, 0.0) / n);
        }
    }
    SetCasinoSeam(&previous);
    return result;
}
