/*
 * Takes a multi-line spin from charge to payout. reelSpinningStarted() moves the bet out of
 * credits, marks the reels Pending and has decideSpin() store the final stops, line pay and bonus
 * prizes in the mAnswers fields. Later calls copy those stops into mReelStops, one reel at a time
 * or all together. Once every reel is Decided, checkCurrentStateForWin() credits the lines a
 * single time, zeroes creditsBet and hands over a won bonus. Several queries run that check first,
 * so a settled spin reaches the meter whichever of them is called first.
 */
#include "games/videoslots/MLVSlotState.h"

#include <algorithm>
#include <cstring>

#include "engine/core/zebGlue.h"
#include "games/videoslots/OneOfNinePicks.h"
#include "platform/base/DebugLog.h"

namespace {
// The % operator keeps the sign of its left operand, so a negative remainder is lifted by one
// length: on a 17-stop strip, -1 becomes 16 and 17 becomes 0. A length below 1 gives 0 instead of
// dividing by zero.
int Wrap(int index, int length) {
    if (length < 1) return 0;
    index %= length;
    return index < 0 ? index + length : index;
}
}  // namespace

MLVSlotState::MLVSlotState() : mMachine(&gMLVSlotMachines[0]) {
    for (MLVReelStop& state : mReelState) state = MLVReelStop::Decided;
}

MLVSlotState::~MLVSlotState() = default;

// ---- Machine and bet ------------------------------------------------------------------------------

void MLVSlotState::Init(int machineId) {
    mMachine = FindMLVSlotMachine(machineId);
    if (!mMachine) {
        DebugString("video slot machine %d is not known: playing Couch Potato\n", machineId);
        mMachine = &gMLVSlotMachines[0];
    }
    for (int reel = 0; reel < kMLVMaxReels; ++reel) {
        mReelState[reel] = MLVReelStop::Decided;
        mReelStops[reel] = reel < mMachine->reels ? drawStop(reel) : 0;
    }
    // A fresh screen: nothing won yet, the smallest bet.
    mLinesBet = 1;
    mCreditsPerLine = 1;
    creditsBet = 0;
    numBets = 1;
    // With no check pending, the random first screen is never evaluated, so a winning line that
    // happens to show on it credits nothing.
    mNeedsCheck = false;
    std::memset(mLineWins, 0, sizeof mLineWins);
    std::memset(mWinGrid, 0, sizeof mWinGrid);
    mLastWin = 0;
    mSuperJackpot = 0;
    mBonusOwed = false;
    mBonus.reset();
    mAnswersPay = 0;
    mAnswersBonus.reset();
}

int MLVSlotState::GetMaxCreditsCanBetForThisMachine() { return mMachine->lines * mMachine->maxCreditsPerLine; }

void MLVSlotState::setCreditsBetPerLine(int n) {
    if (spinCharged()) return;  // the bet of a spin under way stays
    // Out-of-range requests are pulled to the nearest end, so the credits per line stay at 1 or
    // more and a bet is never zero.
    mCreditsPerLine = std::clamp(n, 1, mMachine->maxCreditsPerLine);
}

void MLVSlotState::addCreditBetPerLine(bool wrap) {
    int n = mCreditsPerLine + 1;
    if (n > mMachine->maxCreditsPerLine) n = wrap ? 1 : mMachine->maxCreditsPerLine;
    setCreditsBetPerLine(n);
}

void MLVSlotState::setPaylineBet(int lines, bool raise) {
    if (spinCharged()) return;
    checkCurrentStateForWin();
    std::memset(mLineWins, 0, sizeof mLineWins);
    if (raise) {
        mLinesBet = std::max(mLinesBet, std::min(lines, mMachine->lines));
    } else {
        const int m = std::min(lines, mMachine->lines + 1);
        // One line is the least bet.
        if (m <= mLinesBet) mLinesBet = std::max(1, m - 1);
    }
}

void MLVSlotState::addPaylineBet(bool wrap) {
    if (spinCharged()) return;
    if (mLinesBet < mMachine->lines) ++mLinesBet;
    else if (wrap) mLinesBet = 1;
}

// ---- Spin cycle ----------------------------------------------------------------------------------------

int MLVSlotState::drawStop(int reel) const { return random(std::max(1, static_cast<int>(mMachine->strips[reel].length))); }

bool MLVSlotState::reelSpinningStarted() {
    // An owed bonus is played before the next spin; a spin under way is not charged twice.
    if (spinCharged() || mBonusOwed) return false;
    // Both factors are at least 1, so the bet is at least 1. spinCharged() depends on that,
    // because it reads a creditsBet above 0 as a spin under way.
    const int bet = totalBet();
    if (credits < bet) return false;
    mLastWin = 0;
    mSuperJackpot = 0;
    std::memset(mLineWins, 0, sizeof mLineWins);
    std::memset(mWinGrid, 0, sizeof mWinGrid);
    // The reels must leave Decided before decideSpin() runs, since it keeps the old stop of a reel
    // that is still Decided.
    for (int reel = 0; reel < mMachine->reels; ++reel) mReelState[reel] = MLVReelStop::Pending;
    // The charged credits stay on the table (the base's bet) until the answers settle them.
    credits -= bet;
    creditsBet = bet;
    numBets = 1;
    mNeedsCheck = true;
    // The spin is decided as it starts: every way of leaving pays it.
    decideSpin(nullptr);
    return true;
}

// Each reel's stop comes from the first source that applies: the stop already shown if it is
// Decided, then the given stop wrapped into the strip, then a forced stop inside the strip, then a
// random draw. Running it again during a spin replaces the stored pay and bonus along with the
// stops.
void MLVSlotState::decideSpin(const int* given) {
    for (int reel = 0; reel < mMachine->reels; ++reel) {
        const int length = mMachine->strips[reel].length;
        const int forced = reel < static_cast<int>(mForcedAnswers.size()) ? mForcedAnswers[reel] : -1;
        if (mReelState[reel] == MLVReelStop::Decided) mAnswers[reel] = mReelStops[reel];
        else if (given) mAnswers[reel] = Wrap(given[reel], length);
        else if (forced >= 0 && forced < length) mAnswers[reel] = forced;
        else mAnswers[reel] = drawStop(reel);
    }
    // The lines and credits used here still hold when the spin is settled, because the bet setters
    // refuse changes while spinCharged() is true.
    mAnswersPay = linesPayAt(mAnswers);
    // A bonus the stops win has its prizes drawn now.
    mAnswersBonus.reset();
    if (bonusShowingAt(mAnswers)) mAnswersBonus = std::make_unique<OneOfNinePicks>(machineId());
}

// Works on a Pending or a Provisional reel, replacing a provisional stop with the stored answer. A
// reel already Decided also returns true; a bad index or no charged spin returns false. Stopping
// the last reel does not credit the win here: the next call that runs checkCurrentStateForWin()
// does.
bool MLVSlotState::reelPressedWhileSpinning(int reel, float) {
    if (reel < 0 || reel >= mMachine->reels || !spinCharged()) return false;
    if (mReelState[reel] == MLVReelStop::Decided) return true;
    mReelStops[reel] = mAnswers[reel];
    mReelState[reel] = MLVReelStop::Decided;
    return true;
}

void MLVSlotState::reelMakeFakeResult() {
    if (!spinCharged()) return;
    for (int reel = 0; reel < mMachine->reels; ++reel) {
        if (mReelState[reel] == MLVReelStop::Decided) continue;
        // This draw is for show and leaves mAnswers untouched. The Provisional mark keeps
        // checkCurrentStateForWin() from paying on it.
        mReelStops[reel] = drawStop(reel);
        mReelState[reel] = MLVReelStop::Provisional;
    }
}

void MLVSlotState::reelNeedAnswers() { reelNeedAnswers(nullptr); }

void MLVSlotState::reelNeedAnswers(const int* stops) {
    if (!spinCharged()) return;
    // This has to come before the loop, which marks the reels Decided; after that, decideSpin()
    // would ignore the given stops.
    if (stops) decideSpin(stops);
    for (int reel = 0; reel < mMachine->reels; ++reel) {
        if (mReelState[reel] == MLVReelStop::Decided) continue;
        mReelStops[reel] = mAnswers[reel];
        mReelState[reel] = MLVReelStop::Decided;
    }
    checkCurrentStateForWin();
}

// ---- Evaluation --------------------------------------------------------------------------------------------

bool MLVSlotState::allStopsDecided() const {
    for (int reel = 0; reel < mMachine->reels; ++reel)
        if (mReelState[reel] != MLVReelStop::Decided) return false;
    return true;
}

// The index may run past either end of the strip, as stop plus row offset often does: stop 16 with
// offset 1 on a 17-stop strip reads index 0, and stop 0 with offset -1 reads index 16.
int MLVSlotState::symbolAt(int reel, int stripIndex) const {
    const MLVSlotReelStrip& strip = mMachine->strips[reel];
    return strip.symbols[Wrap(stripIndex, strip.length)];
}

void MLVSlotState::checkCurrentStateForWin() {
    // Nothing is credited while a stop is pending or provisional.
    if (!mNeedsCheck || !allStopsDecided()) return;
    // Dropping the flag before paying makes the evaluation happen once per spin, however many
    // queries call this method afterwards.
    mNeedsCheck = false;
    std::memset(mWinGrid, 0, sizeof mWinGrid);
    mSuperJackpot = 0;
    int total = 0;
    // The loop covers all the machine's lines, not just those bet, so that flags of unbet lines
    // are cleared too.
    for (int line = 1; line <= mMachine->lines; ++line) {
        mLineWins[line - 1] = 0;
        if (line > mLinesBet) continue;
        const int32_t* offsets = mMachine->paylines[line - 1];
        int symbols[kMLVMaxReels] = {};
        int flags[kMLVMaxReels] = {};
        for (int reel = 0; reel < mMachine->reels; ++reel) symbols[reel] = symbolAt(reel, mReelStops[reel] + offsets[reel]);
        const int win = decideWinners(symbols, flags);
        if (win == 0) continue;
        mLineWins[line - 1] = 1;
        total += win;
        for (int reel = 0; reel < mMachine->reels; ++reel) {
            // Adding 2 turns a row offset of -2 to 2 into a grid index of 0 to 4, so the centre
            // row is index 2. isReelPositionAWinner() uses the same shift.
            int& cell = mWinGrid[reel][offsets[reel] + 2];
            if (flags[reel] && cell == 0) cell = line;  // the lowest line keeps the cell
        }
    }
    mLastWin = std::max(total, 0);
    // The charged bet is settled by the answers.
    creditsBet = 0;
    // The sum is made in 64 bits so that a large meter plus a large win cannot overflow an int.
    SetCredits(static_cast<int64_t>(credits) + total);
    if (credits < 0) {
        OSAssertNamed("0 && \"creditsInMachine < 0\"");
        credits = 0;
    }
    mBonusOwed = bonusSymbolsShowing();
    // The bonus won takes the prizes drawn with the spin; a new bonus starts
    // from a full board.
    if (mBonusOwed) mBonus = mAnswersBonus ? std::move(mAnswersBonus) : std::make_unique<OneOfNinePicks>(machineId());
    mAnswersBonus.reset();
}

// Returns the pay for one credit; callers multiply by the credits per line. On Couch Potato, where
// 1 is wild, the symbols 1, 2, 2, 5, 6 match as three of symbol 2 and give 50. The test for a pay
// above 0 keeps a losing line from counting as the top pay when a table holds no pays.
int MLVSlotState::linePay(const int* symbols, int* winFlags, bool* topPay) const {
    int symbol = -1, count = 0;
    decideWinners_matchLeft(symbols, winFlags, &symbol, &count);
    const int pay = MLVSlotPay(mMachine->payTable, symbol, count);
    if (topPay) *topPay = pay > 0 && pay >= MLVSlotTopPay(mMachine->payTable);
    return pay;
}

// Works out the pay of any set of stops without touching flags, grid or meter. It calls linePay()
// directly, so an override of decideWinners() that pays differently would make this forecast
// disagree with the credited win.
int MLVSlotState::linesPayAt(const int* stops) const {
    int total = 0;
    for (int line = 1; line <= mMachine->lines && line <= mLinesBet; ++line) {
        const int32_t* offsets = mMachine->paylines[line - 1];
        int symbols[kMLVMaxReels] = {};
        for (int reel = 0; reel < mMachine->reels; ++reel) symbols[reel] = symbolAt(reel, stops[reel] + offsets[reel]);
        total += linePay(symbols, nullptr, nullptr) * mCreditsPerLine;
    }
    return std::max(total, 0);
}

int MLVSlotState::decideWinners(const int* symbols, int* winFlags) {
    bool topPay = false;
    const int pay = linePay(symbols, winFlags, &topPay);
    // linePay() returns no symbol or count, so the match is run again just for the log line.
    if (pay != 0 && mTraceWins) {
        int symbol = -1, count = 0;
        decideWinners_matchLeft(symbols, nullptr, &symbol, &count);
        DebugString("Won %d with %d of icon %d\n", pay, count, symbol);
    }
    // The top of the table is a super jackpot at any bet.
    if (topPay) mSuperJackpot = 1;
    // A pay of 50 at 3 credits per line wins 150.
    return pay * mCreditsPerLine;
}

// Leading wilds join the first other symbol, so 1, 1, 3, 1, 4 with 1 as wild is four of symbol 3.
// They are not also tried as a run of wilds: 1, 1, 1, 8, 5 counts as four of symbol 8. Only a line
// made entirely of wilds reports the wild itself. Flags are set but never cleared, so the caller
// passes a zeroed array.
void MLVSlotState::decideWinners_matchLeft(const int* symbols, int* flags, int* symbolOut, int* countOut) const {
    const int reels = mMachine->reels;
    const int wild = mMachine->wildSymbol;
    int symbol = wild;
    int count = 0;
    int reel = 0;
    for (; reel < reels && symbols[reel] == wild; ++reel) {
        if (flags) flags[reel] = 1;
        ++count;
    }
    if (reel < reels) {
        symbol = symbols[reel];
        for (; reel < reels && (symbols[reel] == symbol || symbols[reel] == wild); ++reel) {
            if (flags) flags[reel] = 1;
            ++count;
        }
    }
    if (symbolOut) *symbolOut = symbol;
    if (countOut) *countOut = count;
}

// Counts each symbol wherever it stands, with no special treatment for wilds. A tie goes to the
// higher symbol number: 4, 4, 7, 7, 2 gives symbol 7 with a count of 2.
int MLVSlotState::decideWinners_matchAnywhere_noWild(const int* symbols, int* flags, int* symbolOut,
                                                     int* countOut) const {
    const int reels = mMachine->reels;
    int best = -1, bestCount = 0;
    for (int reel = 0; reel + 1 < reels; ++reel) {
        const int candidate = symbols[reel];
        const int count = static_cast<int>(std::count(symbols, symbols + reels, candidate));
        if (count > bestCount || (count == bestCount && candidate > best)) {
            best = candidate;
            bestCount = count;
        }
    }
    if (flags)
        for (int reel = 0; reel < reels; ++reel) flags[reel] = symbols[reel] == best ? 1 : 0;
    if (symbolOut) *symbolOut = best;
    if (countOut) *countOut = bestCount;
    return bestCount;
}

// ---- Queries ------------------------------------------------------------------------------------------------

int MLVSlotState::creditsInMachine() {
    checkCurrentStateForWin();
    return credits;
}

int MLVSlotState::creditsAvailableForPlay() {
    const int64_t total = static_cast<int64_t>(creditsInMachine()) + GetCreditsFromMoney(GetBank());
    // The total is capped at the largest int instead of wrapping to a negative number.
    return static_cast<int>(std::min<int64_t>(total, INT32_MAX));
}

int MLVSlotState::isReelPositionAWinner(int reel, int stripIndex) {
    checkCurrentStateForWin();
    if (reel < 0 || reel >= mMachine->reels) return 0;
    // The strip index must be unwrapped, counted on from the stop. With stop 16, index 17 gives 3,
    // the row just past the centre; its wrapped form 0 would give -14 and read as no win.
    const int d = stripIndex - mReelStops[reel] + 2;
    return d >= 0 && d < kMLVWinGridRows ? mWinGrid[reel][d] : 0;
}

int MLVSlotState::checkForSuperJackpotWin() {
    checkCurrentStateForWin();
    return mSuperJackpot;
}

bool MLVSlotState::bonusShowingAt(const int* stops) const {
    const int bonus = mMachine->bonusSymbol;
    if (bonus < 0) return false;
    // Three rows give a half of 1, so the rows from -1 to 1 are searched.
    const int half = mMachine->rows / 2;
    for (int reel = 0; reel < mMachine->reels; ++reel) {
        const MLVSlotReelStrip& strip = mMachine->strips[reel];
        // A reel whose strip lacks the bonus symbol cannot block the bonus; it is passed over, as
        // reels 2 and 4 are on the machines in the table.
        if (std::find(strip.symbols, strip.symbols + strip.length, bonus) == strip.symbols + strip.length) continue;
        bool shows = false;
        for (int row = -half; row <= half; ++row) shows = shows || symbolAt(reel, stops[reel] + row) == bonus;
        if (!shows) return false;
    }
    return true;
}

bool MLVSlotState::checkForBonusWin() {
    checkCurrentStateForWin();
    if (!allStopsDecided() || !bonusSymbolsShowing()) return false;
    // The marks replace any line number already in those cells. They are written after the
    // evaluation, which clears the grid.
    const int half = mMachine->rows / 2;
    for (int reel = 0; reel < mMachine->reels; ++reel)
        for (int row = -half; row <= half; ++row)
            if (symbolAt(reel, mReelStops[reel] + row) == mMachine->bonusSymbol) mWinGrid[reel][row + 2] = kMLVBonusCell;
    return true;
}

void MLVSlotState::bonusGameAddedCredits(int n) {
    mLastWin += n;
    SetCredits(static_cast<int64_t>(credits) + n);
}

void MLVSlotState::resetForNewGame() {
    // A pending evaluation sets line flags, so it must run before they are cleared or it would
    // bring them back later.
    checkCurrentStateForWin();
    std::memset(mLineWins, 0, sizeof mLineWins);
}

bool MLVSlotState::lineWon(int line) const { return line >= 1 && line <= kMLVMaxLines && mLineWins[line - 1] != 0; }

int MLVSlotState::winningLineCount() const {
    return static_cast<int>(std::count_if(mLineWins, mLineWins + kMLVMaxLines, [](int f) { return f != 0; }));
}

// ---- Bonus ----------------------------------------------------------------------------------------------------

OneOfNinePicks* MLVSlotState::startBonus() {
    if (!mBonusOwed) return nullptr;
    // The evaluation that sets mBonusOwed also fills mBonus, so this creates picks only if none
    // are held.
    if (!mBonus) mBonus = std::make_unique<OneOfNinePicks>(machineId());
    return mBonus.get();
}

void MLVSlotState::endBonus() {
    // The picks stay until the next bonus: a board still on screen may read
    // them (all credited, none left) after the machine was left.
    mBonusOwed = false;
}

// ---- Leaving ----------------------------------------------------------------------------------------------------

bool MLVSlotState::RoundPlaysOutWhenLeft() const {
    // A charged spin drew its stops as it started.
    return mBonusOwed || spinCharged();
}

MachineRoundPhase MLVSlotState::GetRoundPhase() {
    // A spin whose reels were all stopped by hand may still be unsettled. Settling it first lets
    // it report NothingBet unless it won a bonus.
    checkCurrentStateForWin();
    // A charged spin drew its stops as it started: it is played out.
    return spinCharged() || mBonusOwed ? MachineRoundPhase::OutcomeDecided : MachineRoundPhase::NothingBet;
}

int64_t MLVSlotState::DecidedCredits() {
    // Before settlement neither part is in the meter: a line pay of 150 and bonus prizes of 200
    // give 350. After it the line pay is already in credits, so only the uncredited part of an
    // owed bonus counts.
    if (spinCharged()) return static_cast<int64_t>(mAnswersPay) + (mAnswersBonus ? mAnswersBonus->totalCredits() : 0);
    if (mBonusOwed && mBonus) return mBonus->uncreditedCredits();
    return 0;
}

void MLVSlotState::FinishDecidedRound() {
    // Answering the spin can itself win a bonus, so mBonusOwed is tested only after this.
    if (spinCharged()) reelNeedAnswers();
    if (!mBonusOwed) return;
    startBonus()->finishForLeaving(*this);
    endBonus();
}
