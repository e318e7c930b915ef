// The roulette model: seats, the wheel's pocket, the history and the options.

#include "games/roulette/RouletteState.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "casino/money/CreditLevels.h"
#include "platform/base/DebugLog.h"

namespace {
// Betting and settling run from the right of the table.
constexpr int kRouletteSeatOrder[kRouletteSeats] = {3, 2, 1, 0};
// Doubles as the table maximum that marks a no-limit table and as the starting value of the
// searches for the smallest bank and the worst net, which keep only what lies below it.
constexpr int kRouletteBillion = 1000000000;
}  // namespace

// The bet spots stay null until Init creates them, which is why most loops over bets_ test each
// pointer. A history place of -1 means no pocket has been recorded there.
RouletteState::RouletteState(RouletteTable& table) : table_(table) {
    for (int32_t& h : history_) h = -1;
    for (auto& seat : betLines)
        for (int i = 0; i < kRouletteBetLines; ++i) seat[i] = {false, kRouletteBetLineSituations[i]};
}

RouletteState::~RouletteState() = default;

// The spots must exist before ResetForNewGame runs, since it clears them. Last nets are zeroed
// here and not in the per-round reset, so a new round can still look at the previous result.
void RouletteState::Init() {
    for (int b = 0; b < kRouletteBets; ++b) bets_[b] = std::make_unique<RouletteBet>(*this, b);
    for (int s = 0; s < kRouletteSeats; ++s)
        if (CasinoPlayer* p = GetPlayer(s)) p->SetLastNet(Money{0, 0});
    ResetForNewGame();
}

// Clears one round's state but leaves the history and the saved last bets alone, because both must
// outlive the round.
void RouletteState::ResetForNewGame() {
    chipFilterSeat = -1;
    spinStarted = 0;
    SetCurPlayerIndex(-1, false);
    // With a pocket forced by the ini this stores that pocket instead of -1, so
    // IsTimeToSpinTheWheel is already false after the reset.
    SetWinningNumber(-1);
    lineSeat = -1;
    lineEvent = -1;
    for (auto& bet : bets_) {
        if (!bet) continue;
        bet->ClearAllBets();
        bet->outcome = kRouletteNotSettled;
    }
    // With these flags down every present seat is again a candidate for GetNextPlayerToBet, and
    // PreGame holds as long as one is left.
    for (int s = 0; s < kRouletteSeats; ++s) {
        if (CasinoPlayer* p = GetPlayer(s)) {
            p->bHasBet = 0;
            p->bSitsOut = 0;
            p->bFinishedThisGame = 0;
        }
    }
}

// ---- Options ---------------------------------------------------------------------------

RouletteOptions RouletteState::HostOptions() const {
    size_t size = 0;
    const uint8_t* block = table_.GetHostBlock(size);
    // A null block goes in with size 0, whatever size was reported, so the reader is never told of
    // bytes that are not there.
    return ReadRouletteBlock(block, block ? size : 0);
}

void RouletteState::StoreHostOptions(const RouletteOptions& options) {
    size_t size = 0;
    // The block is fetched only to learn whether there is one to replace; its size is not used, as
    // a full block is always written.
    if (!table_.GetHostBlock(size)) return;
    uint8_t bytes[kRouletteBlockSize];
    WriteRouletteBlock(options, bytes);
    table_.SaveHostBlock(bytes, kRouletteBlockSize);
}

RouletteOptions RouletteState::GetRouletteSettings(int seat) const {
    // Seat -1 asks for the host's options; a seat without a player or settings blocks gets the
    // defaults.
    if (seat == -1) return HostOptions();
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || !p->HasSettingsBlocks()) return RouletteOptions{};
    const int size = p->GetGameSpecificSettingsSize(12);
    const char* block = size > 0 ? p->GetGameSpecificSettings(12) : nullptr;
    return ReadRouletteBlock(reinterpret_cast<const uint8_t*>(block), block ? static_cast<size_t>(size) : 0);
}

bool RouletteState::IsDealerVoiceOptionOn() const { return HostOptions().croupierVoice; }
bool RouletteState::WantsToShowContinueButton() const { return HostOptions().showContinue; }

void RouletteState::SetDealerVoiceOptionOn(bool on) {
    // The whole block is rewritten on saving, so the current options are read first and one field
    // is changed; the others keep their values.
    RouletteOptions o = HostOptions();
    o.croupierVoice = on;
    StoreHostOptions(o);
}

void RouletteState::SetWantsToShowContinueButton(bool on) {
    RouletteOptions o = HostOptions();
    o.showContinue = on;
    StoreHostOptions(o);
}

// ---- Seats ------------------------------------------------------------------------------

CasinoPlayer* RouletteState::GetPlayer(int seat) const {
    // Seats outside 0 to 3 give null, including -1 for nobody's turn and the croupier's 4, so
    // GetCurPlayer is null between turns.
    return ValidSeat(seat) ? TheCasinoSeam().GetPlayer(seat) : nullptr;
}

bool RouletteState::IsPresent(int seat) const {
    const CasinoPlayer* p = GetPlayer(seat);
    return p && !p->IsEmpty();
}

void RouletteState::SetCurPlayerIndex(int seat, bool chipButtonsOn) {
    curPlayerIndex = ValidSeat(seat) ? seat : -1;
    // The mark lasts for one turn. If seat 2 has laid its last bets, setting seat 2 again keeps
    // the mark, while moving to seat 1 or to -1 clears it.
    if (curPlayerIndex != lastBetsLaidSeat_) lastBetsLaidSeat_ = -1;
    if (curPlayerIndex == -1) chipButtonsOn = false;
    table_.HighlightPlaque(curPlayerIndex != -1, curPlayerIndex, chipButtonsOn);
    table_.UpdateMenuItems();
}

int RouletteState::GetNextPlayerToBet() const {
    for (int s : kRouletteSeatOrder) {
        const CasinoPlayer* p = GetPlayer(s);
        // IsPresent comes first because it is false for a null player, which makes the reads of p
        // after it valid.
        if (IsPresent(s) && !p->bHasBet && !p->bSitsOut) return s;
    }
    return -1;
}

// Returns the same seat until its bFinishedThisGame is set, so the settling code must set that
// flag to move on to the next seat.
int RouletteState::GetNextPlayerToResolveBetsFor() const {
    for (int s : kRouletteSeatOrder) {
        const CasinoPlayer* p = GetPlayer(s);
        if (IsPresent(s) && !p->bSitsOut && p->bHasBet && !p->bFinishedThisGame) return s;
    }
    return -1;
}

bool RouletteState::PreGame() const { return GetNextPlayerToBet() != -1; }

// ---- The wheel ---------------------------------------------------------------------------

int RouletteState::GetWinningNumber() const { return winningNumber; }

void RouletteState::SetWinningNumber(int n) {
    // The override is read on every call, so it also replaces the -1 of a reset.
    const int forced = table_.ReadWinningNumberOverride();
    if (forced != kRouletteNoOverride) {
        // Only a pocket can be forced: -1 would spin for ever.
        if (forced >= 0 && forced < kRoulettePockets)
            n = forced;
        else
            DebugString("Roulette: RouletteWinningNumber %d is no pocket, ignored\n", forced);
    }
    // -1 is a legal value and means no pocket yet. A rejected number leaves the previous pocket in
    // place.
    if (n < -1 || n >= kRoulettePockets) {
        OSAssertNamed("theNumber > -2 && theNumber < 38");
        return;
    }
    winningNumber = n;
}

bool RouletteState::IsTimeToSpinTheWheel() const { return winningNumber == -1; }

// With the pocket forced by the ini it is known before the wheel turns; the
// stakes are only decided once nobody may bet any more.
bool RouletteState::IsOutcomeKnown() const { return winningNumber >= 0 && !PreGame(); }

bool RouletteState::IsAWinningBet(int bet) const { return RouletteBetWins(bet, winningNumber); }

void RouletteState::UpdateHistory(bool add) {
    if (!add || winningNumber < 0) return;
    // Runs from the back so that each entry is copied before it is overwritten. With 5, 12, 30 at
    // the front, a new 7 gives 7, 5, 12, 30 and the oldest of the 26 drops off.
    for (int i = kRouletteHistory - 1; i > 0; --i) history_[i] = history_[i - 1];
    history_[0] = winningNumber;
}

int RouletteState::GetHistory(int place) const {
    return place >= 0 && place < kRouletteHistory ? history_[place] : -1;
}

// ---- Bets ---------------------------------------------------------------------------------

RouletteBet& RouletteState::GetBet(int bet) {
    // A bad index falls back to bet 0 so that a reference can still be returned. Init must have
    // run, since the spot is dereferenced without a null test.
    if (!OSAssert(bet >= 0 && bet < kRouletteBets)) bet = 0;
    return *bets_[bet];
}

// Any result other than 1 is settled as a loss here, whereas RouletteBet::Payout refuses results
// other than 0 and 1.
bool RouletteState::Payout(int seat, int bet, int result) {
    if (result == 1) return GetBet(bet).Payout(seat, 0, 1, GetPayoutMultiplier(bet), 1);
    return GetBet(bet).Payout(seat, 0, 0, 1, 1);
}

bool RouletteState::HasMoneyOnTheTable(int seat) const {
    if (!ValidSeat(seat)) return false;
    for (const auto& b : bets_)
        if (b && b->GetBet(seat, 0).dollars != 0) return true;
    return false;
}

// The outcome belongs to the bet and not to a seat, and only a settlement with result 0 sets it to
// 0. Unsettled bets hold 2 and do not count.
bool RouletteState::AnyLosingBets() const {
    for (const auto& b : bets_)
        if (b && b->outcome == 0) return true;
    return false;
}

bool RouletteState::WasALosingBet(int bet) const {
    return bet >= 0 && bet < kRouletteBets && bets_[bet] && bets_[bet]->outcome == 0;
}

// The minimum applies to the sum over all bets, not to each one: with a minimum of $5, five $1
// stakes on different bets are enough.
bool RouletteState::IsBetBelowMinimum(int seat) const {
    int dollars = 0;
    for (const auto& b : bets_) {
        const Money stake = b ? b->GetBet(seat, 0) : Money{0, 0};
        if (stake > Money{0, 0}) dollars += stake.dollars;
    }
    return TheCasinoSeam().GetMinDollarBet() > dollars;
}

Money RouletteState::GetTotalStake(int seat) const {
    Money total{0, 0};
    if (!ValidSeat(seat)) return total;
    for (const auto& b : bets_)
        if (b) total = total + b->GetTotalBet(seat);
    return total;
}

Money RouletteState::StakesStillOut(int seat) const {
    // Complements DecidedReturn: an unsettled seat's stakes count here until the outcome is known
    // and there afterwards, so they are not counted twice. A settled seat counts in neither.
    const CasinoPlayer* p = GetPlayer(seat);
    return p && !p->bFinishedThisGame && !IsOutcomeKnown() ? GetTotalStake(seat) : Money{0, 0};
}

Money RouletteState::AmountBack(int bet, Money stake) const {
    if (!IsAWinningBet(bet)) return Money{0, 0};
    return RouletteAmountBack(stake, GetPayoutMultiplier(bet), 1);
}

// Adds to both amounts without clearing them, so the caller must start them off. A $10 winner at
// multiplier 35 and a $5 loser add $15 to staked and $360 to back.
void RouletteState::DecidedReturn(int seat, Money& back, Money& staked) const {
    const CasinoPlayer* p = GetPlayer(seat);
    if (!p || p->bFinishedThisGame || !IsOutcomeKnown()) return;
    // The stakes the seat's settlement will pay or sweep (see CheckBets).
    for (int bet = 0; bet < kRouletteBets; ++bet) {
        const Money stake = bets_[bet] ? bets_[bet]->GetBet(seat, 0) : Money{0, 0};
        if (stake.Cents() == 0) continue;
        staked = staked + stake;
        back = back + AmountBack(bet, stake);
    }
}

void RouletteState::ReturnBets(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    // An unsettled seat with a known outcome is left untouched, because clearing its chips would
    // take away what its settlement has to pay or sweep.
    if (!p || (!p->bFinishedThisGame && IsOutcomeKnown())) return;
    // A settled seat's chips show what was already paid or lost.
    const Money total = StakesStillOut(seat);
    // The total has to be taken before the spots are cleared below. It is zero for a settled seat,
    // whose chips are then removed without a credit.
    if (total.Cents() != 0) p->AddToBank(total);
    for (auto& b : bets_)
        for (int spot = 0; spot < kBetSpots; ++spot)
            if (b) b->ClearBet(seat, spot);
}

// ---- Table and tournament -----------------------------------------------------------------

bool RouletteState::IsRunningOutOfMoney(int seat) const {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p) return false;
    // Held in 64 bits so that the products with a large minimum below do not overflow.
    const int64_t m = TheCasinoSeam().GetMinDollarBet();
    Money stake{0, 0};
    TheCasinoSeam().GetTotalBet(seat, stake);
    int64_t threshold;
    if (TheCasinoSeam().InATournament()) {
        // Scales with the hands left, with a floor of $250: at a $50 minimum, hand 5 of 20 gives
        // 50 * 15 = 750, while a $5 minimum gives 75 and is raised to 250.
        threshold = m * (table_.GetTournamentLength() - table_.GetTournamentHand());
        if (threshold < 250) threshold = 250;
    } else {
        // Ten minimum bets with a floor of $500: a $25 minimum gives 250, raised to 500, and a
        // $100 minimum gives 1000.
        threshold = m * 10;
        if (threshold < 500) threshold = 500;
    }
    return threshold > static_cast<int64_t>(stake.dollars) + p->GetBankDollars();
}

bool RouletteState::IsNoLimitTable() const { return table_.GetTableMaximum() == kRouletteBillion; }

bool RouletteState::IsLastBettingRound() const {
    return TheCasinoSeam().InATournament() && table_.GetTournamentHand() >= table_.GetTournamentLength();
}

// The strict comparison leaves a tie with the lower seat. Seat 0 is also the answer when no seat
// qualifies, so the result alone does not prove that a player sits there.
int RouletteState::FindBiggestOverallLoser() const {
    int lowest = kRouletteBillion, seat = 0;
    for (int s = 0; s < kRouletteSeats; ++s) {
        CasinoPlayer* p = GetPlayer(s);
        if (!p || p->bSitsOut) continue;
        if (p->GetBankDollars() < lowest) {
            lowest = p->GetBankDollars();
            seat = s;
        }
    }
    return seat;
}

int RouletteState::FindBiggestOverallWinner() const {
    int highest = 0, seat = 0;
    for (int s = 0; s < kRouletteSeats; ++s) {
        CasinoPlayer* p = GetPlayer(s);
        if (!p || p->bSitsOut) continue;
        if (p->GetBankDollars() > highest) {
            highest = p->GetBankDollars();
            seat = s;
        }
    }
    return seat;
}

bool RouletteState::IsPlayerBehind(int seat) const {
    if (table_.GetTournamentHand() == 1 || FindBiggestOverallLoser() != seat) return false;
    CasinoPlayer* loser = GetPlayer(seat);
    CasinoPlayer* winner = GetPlayer(FindBiggestOverallWinner());
    if (!loser || !winner) return false;
    // Behind means trailing the leader by more than 40 percent of the buy-in. For a buy-in of 1000
    // the margin is 400, so against a leader with 1500 a bank of 1099 is behind and 1100 is not.
    const int64_t margin = static_cast<int64_t>(TheCasinoSeam().GetTournamentBuyIn()) * 40 / 100;
    return loser->GetBankDollars() < winner->GetBankDollars() - margin;
}

// Unlike the overall searches over banks, this compares the last nets and returns -1 when no seat
// qualifies. Equal wins go to the lower seat.
int RouletteState::GetPlayerThatWonMostMoney() const {
    Money best{0, 0};
    int seat = -1;
    for (int s = 0; s < kRouletteSeats; ++s) {
        CasinoPlayer* p = GetPlayer(s);
        if (!IsPresent(s) || p->bSitsOut || !p->JustWonMoney()) continue;
        if (p->lastNet > best) {
            best = p->lastNet;
            seat = s;
        }
    }
    return seat;
}

int RouletteState::GetPlayerThatLostMostMoney() const {
    Money worst{kRouletteBillion, 0};
    int seat = -1;
    for (int s = 0; s < kRouletteSeats; ++s) {
        CasinoPlayer* p = GetPlayer(s);
        if (!IsPresent(s) || p->bSitsOut || !p->JustLostMoney()) continue;
        // Losses are negative nets, so the smaller value is the bigger loss: -50 replaces -20.
        if (p->lastNet < worst) {
            worst = p->lastNet;
            seat = s;
        }
    }
    return seat;
}

// ---- Last bets ---------------------------------------------------------------------------------

void RouletteState::SaveLastBets(int seat) {
    if (!ValidSeat(seat)) return;
    for (int b = 0; b < kRouletteBets; ++b) {
        const Money stake = bets_[b] ? bets_[b]->GetBet(seat, 0) : Money{0, 0};
        // Every entry is written, zeros included, so a bet left out this time does not linger from
        // an earlier save. Only whole dollars are kept.
        lastBets_[seat][b] = stake > Money{0, 0} ? stake.dollars : 0;
    }
}

int RouletteState::GetLastBet(int seat, int bet) const {
    return ValidSeat(seat) && bet >= 0 && bet < kRouletteBets ? lastBets_[seat][bet] : 0;
}

bool RouletteState::CanPlaceLastBets(int seat) const {
    if (seat == -1) seat = curPlayerIndex;
    // Only the seat whose turn it is may lay its last bets; -1 stands for that seat.
    if (seat == -1 || seat != curPlayerIndex) return false;
    const CasinoPlayer* p = GetPlayer(seat);
    if (!p || p->bHasBet || seat == lastBetsLaidSeat_) return false;
    for (int b = 0; b < kRouletteBets; ++b)
        if (lastBets_[seat][b] != 0) return true;
    return false;
}

void RouletteState::RestoreLastBets(int seat) {
    if (seat == -1) seat = curPlayerIndex;
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || seat == lastBetsLaidSeat_) return;
    CasinoSeam& seam = TheCasinoSeam();
    if (p->GetBankDollars() < seam.GetMinDollarBet()) return;
    if (seat == curPlayerIndex) {
        // Marked before any chip is laid, so a run cut short by lack of funds still uses up the
        // turn's one chance.
        lastBetsLaidSeat_ = seat;
        table_.UpdateMenuItems();
    }
    bool toldMaximum = false;
    for (int b = 0; b < kRouletteBets; ++b) {
        const int dollars = lastBets_[seat][b];
        // CanPlaceABet looks at the current player, as AddToBet does, and not at the seat passed
        // in.
        if (dollars == 0 || !bets_[b]->CanPlaceABet()) continue;
        // Checked bet by bet: when one cannot be covered the run stops there, and the bets already
        // laid stay on the table.
        if (p->GetBankDollars() < dollars) {
            seam.ShowMessage("SID_ROULETTE_INSUFFICIENTFUNDS", "SID_ROULETTE_RESTORELASTBETS", kMessageFlagsOK);
            return;
        }
        if (bets_[b]->GetBet(seat, 0).dollars == seam.GetMaxDollarBet()) {
            // Several bets may be at the maximum; the message is shown once and the other bets are
            // still laid.
            if (!toldMaximum) seam.ShowMessage("SID_CASINO_BETMAXIMUM", "SID_CASINO_MAXBET", kMessageFlagsOK);
            toldMaximum = true;
            continue;
        }
        Money amount{dollars, 0};
        bets_[b]->AddToBet(amount, 0, true);
    }
}

// ---- One bet spot ---------------------------------------------------------------------------------

RouletteBet::RouletteBet(RouletteState& state, int bet) : state_(state) { SetID(bet); }

bool RouletteBet::CanPlaceABet() {
    const CasinoPlayer* p = state_.GetCurPlayer();
    return p && p->IsHuman() && !p->bHasBet;
}

void RouletteBet::AddToBet(Money& amount, int spot, bool checkLimits) {
    CasinoPlayer* p = state_.GetCurPlayer();
    if (!p) return;
    // A zero amount from a human whose pending bet is under the table minimum goes to the base
    // class without the limit checks.
    if (p->IsHuman() && amount == Money{0, 0} && TheCasinoSeam().GetMinDollarBet() > p->GetDollarBetToBePlaced())
        checkLimits = false;
    CasinoBet::AddToBet(amount, spot, checkLimits);
}

void RouletteBet::DisplayBet(int seat, int) {
    // A table without a display is skipped, so the model can run with no pictures.
    if (state_.GetTable().HasDisplay()) state_.GetTable().ShowBet(GetID(), seat);
}

bool RouletteBet::Payout(int seat, int spot, int result, int numerator, int denominator) {
    CasinoPlayer* p = state_.GetPlayer(seat);
    if (!p || spot < 0 || spot >= kBetSpots || denominator <= 0) return false;
    // A bank at its ceiling could take nothing: the bet is left as it is.
    if (p->GetBankDollars() >= kBankCeilingDollars) return false;
    // Copied before SetBet replaces the spot's amount, because the net below needs the original
    // stake.
    const Money stake = bets[seat][spot];
    if (result == 0) {
        // A loss touches only the net, not the bank, and the chips stay on the spot.
        p->AddToNet(Money{0, 0} - stake);
        outcome = 0;
    } else if (result == 1) {
        // The bank takes what its ceiling allows and the net books only that.
        const Money applied = p->AddToBank(RouletteAmountBack(stake, numerator, denominator));
        // A $10 stake at 35:1 brings back $360 and books a net of +$350. If the ceiling lets the
        // bank take only $100, the net is +$90.
        p->AddToNet(applied - stake);
        // The spot now holds the amount paid, no longer the stake, so a bet must be settled only
        // once: a second call would pay on the $360.
        SetBet(applied, seat, spot);
        outcome = 1;
    } else {
        return false;
    }
    return true;
}
