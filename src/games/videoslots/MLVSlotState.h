#pragma once
// The game of the multi-line video slots (game 21): five reels of three
// rows, up to fifteen lines at 1 to 3 credits a line, a wild and a bonus
// symbol. It draws every stop as the spin starts (with the bonus the stops
// win, its prizes drawn then too), so the spin's pay is known from its start;
// the reels only show it. It evaluates the lines bet, credits the win once
// every stop is answered, keeps a per-cell map of the winning lines for the
// display and owns the bonus picks while a bonus is owed.
//
// The bet (lines, credits per line) is a setting of the machine; the base's
// credits bet holds only what a spin has charged and not yet settled, so the
// money in the machine (and what a kill gives back) is always right.

#include <memory>
#include <vector>

#include "casino/money/CasinoMachineState.h"
#include "games/videoslots/MLVSlotTables.h"

class OneOfNinePicks;

// How far a reel's stop is shown. A provisional stop is shown while the grid
// falls; the answers put the spin's own stop in its place.
enum class MLVReelStop { Decided, Pending, Provisional };

constexpr int kMLVWinGridRows = 5;  // row offsets -2..+2
constexpr int kMLVBonusCell = 50;

class MLVSlotState : public CasinoMachineState {
public:
    using MachineSpec = MLVSlotMachineSpec;
    using ReelStrip = MLVSlotReelStrip;
    using CountedPayoutEntry = MLVSlotPayoutEntry;

    MLVSlotState();
    ~MLVSlotState() override;

    // ---- Machine and bet -----------------------------------------------------------------
    // Selects the machine (an unknown id plays Couch Potato, with one log
    // line), draws a first screen and a bet of 1 line at 1 credit; nothing is
    // credited and the last win reads 0.
    void Init(int machineId);
    int GetMaxCreditsCanBetForThisMachine() override;
    const MachineSpec& machine() const { return *mMachine; }
    int machineId() const { return mMachine->machineId; }

    int linesBet() const { return mLinesBet; }
    int creditsBetPerLine() const { return mCreditsPerLine; }
    // Lines x credits per line: what the next spin charges.
    int totalBet() const { return mLinesBet * mCreditsPerLine; }
    void setCreditsBetPerLine(int n);
    // One more credit per line; past the top 1 when `wrap`, else the top.
    void addCreditBetPerLine(bool wrap);
    // With `raise`, the lines bet grows to min(lines, machine lines); without,
    // a line number at or below the lines bet leaves one line fewer than it.
    // Clears the line flags.
    void setPaylineBet(int lines, bool raise);
    void addPaylineBet(bool wrap);

    // ---- Spin cycle, in the order the display calls it --------------------------------------
    // Charges the bet and draws the spin's stops (the forced answers when
    // set); every stop pending, last win 0. False, changing nothing, when the
    // credits do not cover the bet, a spin is under way or a bonus is still
    // owed.
    bool reelSpinningStarted();
    // A reel clicked while it spins: its stop, drawn with the others, is
    // decided now (the display steers the reel to it). False for a reel that
    // is not pending.
    bool reelPressedWhileSpinning(int reel, float position);
    // Provisional stops for every reel not yet decided (the falling grid).
    void reelMakeFakeResult();
    // Every stop not yet decided takes the spin's own; the win is credited at once.
    void reelNeedAnswers();
    // The same with the given stops for the reels not yet decided, which
    // decide the spin again (tests).
    void reelNeedAnswers(const int* stops);

    // ---- Queries ---------------------------------------------------------------------------
    // The meter, after any pending evaluation is applied.
    int creditsInMachine();
    // The meter plus the bank in credits.
    int creditsAvailableForPlay();
    // The win-grid cell for an unwrapped strip index counted from the reel's
    // stop: 0 none, a line number, or kMLVBonusCell.
    int isReelPositionAWinner(int reel, int stripIndex);
    int checkForSuperJackpotWin();
    // The bonus symbol shows on every reel that carries it; marks those cells.
    bool checkForBonusWin();
    // Bonus credits: meter and last win rise by n.
    void bonusGameAddedCredits(int n);
    // Clears the line flags.
    void resetForNewGame();
    // The credits one line wins for its symbols; flags the reels of the win.
    virtual int decideWinners(const int* symbols, int* winFlags);

    // ---- What the display reads --------------------------------------------------------------
    // The strip index on the centre row (a provisional one included).
    int reelStop(int reel) const { return mReelStops[reel]; }
    MLVReelStop reelStopState(int reel) const { return mReelState[reel]; }
    bool allStopsDecided() const;
    // The symbol at a strip index of a reel, wrapped into the strip.
    int symbolAt(int reel, int stripIndex) const;
    // Line 1 to 15 paid in the last evaluation.
    bool lineWon(int line) const;
    int winningLineCount() const;
    int lastWin() const { return mLastWin; }
    // A spin's credits are charged and its answers not yet in.
    bool spinCharged() const { return creditsBet > 0; }

    // ---- Bonus ---------------------------------------------------------------------------------
    // The answered spin won a bonus that has not been played out yet.
    bool bonusOwed() const { return mBonusOwed; }
    // The picks of the owed bonus (made on first call); null when none is owed.
    OneOfNinePicks* startBonus();
    OneOfNinePicks* bonusPicks() { return mBonusOwed ? mBonus.get() : nullptr; }
    // The bonus is over: nothing is owed. The picks object lives on (played
    // out) until the next bonus, so a board still showing it stays safe.
    void endBonus();

    // ---- Leaving --------------------------------------------------------------------------------
    // A charged spin is decided: leaving answers it; an owed bonus picks its
    // remaining tiles (the prizes drawn when it was won) and is credited.
    MachineRoundPhase GetRoundPhase() override;
    // What GetRoundPhase answers OutcomeDecided for, asked without applying
    // a pending evaluation: a charged spin or an owed bonus.
    bool RoundPlaysOutWhenLeft() const;
    // What leaving now pays, apart: the credits no play is deciding (the
    // meter, what is owed), and the decided play's credits still to come
    // (the charged spin's win and bonus, or what the owed bonus has still to
    // credit) with what the spin staked.
    Money GetMoneyWithoutOutcome() { return GetMoneyFromCredits(static_cast<int64_t>(credits) + owedCredits); }
    int64_t DecidedCredits();
    int DecidedStake() const { return creditsBet; }

    // ---- Test seam: forced answers ----------------------------------------------------------------
    // Every answer of a reel takes its stop from here instead of a draw (one
    // per reel; -1, a value outside the strip or a missing one: drawn). Empty
    // clears. The room sets them from the ini keys VideoSlotReel0 to 4.
    void setForcedAnswers(const std::vector<int>& stops) { mForcedAnswers = stops; }
    // The debug line of every winning line (off for long enumerations).
    void setTraceWins(bool on) { mTraceWins = on; }

    // The rule every machine uses: a left-aligned run, wilds standing in.
    void decideWinners_matchLeft(const int* symbols, int* flags, int* symbol, int* count) const;
    // An alternative rule no machine uses: the symbol shown on most reels.
    int decideWinners_matchAnywhere_noWild(const int* symbols, int* flags, int* symbol, int* count) const;

protected:
    void FinishDecidedRound() override;
    // Applies a pending evaluation once every stop is decided.
    void checkCurrentStateForWin();
    // The bonus symbol shows on every reel whose strip carries it.
    bool bonusSymbolsShowing() const { return bonusShowingAt(mReelStops); }
    bool bonusShowingAt(const int* stops) const;
    int drawStop(int reel) const;
    // The spin's stops (given, else forced, else drawn) for the reels not
    // yet decided, what its lines pay and the bonus they win.
    void decideSpin(const int* given);
    // One line's pay per credit for its symbols; flags the reels of the win
    // and says whether it is the table's top pay.
    int linePay(const int* symbols, int* winFlags, bool* topPay) const;
    // The credits the lines bet pay with these stops.
    int linesPayAt(const int* stops) const;

    const MachineSpec* mMachine;
    int mLinesBet = 1;
    int mCreditsPerLine = 1;
    bool mNeedsCheck = true;
    int mReelStops[kMLVMaxReels] = {};
    MLVReelStop mReelState[kMLVMaxReels] = {};
    int mLineWins[kMLVMaxLines] = {};
    int mWinGrid[kMLVMaxReels][kMLVWinGridRows] = {};
    int mLastWin = 0;
    int mSuperJackpot = 0;
    bool mBonusOwed = false;
    bool mTraceWins = true;
    std::vector<int> mForcedAnswers;
    std::unique_ptr<OneOfNinePicks> mBonus;
    // The charged spin's stops, what its lines pay and the bonus it wins.
    int mAnswers[kMLVMaxReels] = {};
    int mAnswersPay = 0;
    std::unique_ptr<OneOfNinePicks> mAnswersBonus;
};
