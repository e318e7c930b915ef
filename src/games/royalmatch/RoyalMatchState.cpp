// What Royal Match's state adds to blackjack's: the side bets, their
// settlement, the dealer's bonus, and last bets and refunds over both bets.

#include "games/royalmatch/RoyalMatchState.h"

#include "casino/money/CasinoPlayer.h"
#include "games/royalmatch/RoyalMatchVariant.h"
#include "platform/base/DebugLog.h"

namespace {
bool RoyalMatchKingQueen(CardValue a, CardValue b) {
    if (!a || !b || GetSuit(a) != GetSuit(b)) return false;
    const int ra = GetRank(a), rb = GetRank(b);
    return (ra == 13 && rb == 12) || (ra == 12 && rb == 13);
}
}  // namespace

RoyalMatchState::RoyalMatchState(BlackjackTable& table) : BlackjackState(table, RoyalMatchRules()) {
    for (int s = 0; s < kBlackjackSeats; ++s) {
        lastSideBets_[s] = Money{0, 0};
        sideResults_[s] = -1;
        sideSettled_[s] = 0;
    }
}

RoyalMatchState::~RoyalMatchState() = default;

std::unique_ptr<BlackjackBet> RoyalMatchState::MakeBet(int seat) {
    return std::make_unique<RoyalMatchBet>(*this, seat, RoyalMatchBet::kMain);
}

void RoyalMatchState::Init() {
    for (int s = 0; s < kBlackjackSeats; ++s) {
        sideBets_[s] = std::make_unique<RoyalMatchBet>(*this, s, RoyalMatchBet::kSide);
        lastSideBets_[s] = Money{0, 0};
    }
    BlackjackState::Init();
    intermission = ShouldShowContinueButton() ? 0 : 1;
}

void RoyalMatchState::ResetForNewGame() {
    BlackjackState::ResetForNewGame();
    for (int s = 0; s < kBlackjackSeats; ++s) {
        if (sideBets_[s]) sideBets_[s]->ClearAllBets();
        sideResults_[s] = -1;
        sideSettled_[s] = 0;
    }
}

Money RoyalMatchState::GetTotalBet(int seat) const {
    if (!ValidSeat(seat) || !sideBets_[seat]) return Money{0, 0};
    return const_cast<RoyalMatchState*>(this)->GetBet(seat).GetTotalBet(seat) + sideBets_[seat]->GetTotalBet(seat);
}

Money RoyalMatchState::GetLastSideBet(int seat) const { return ValidSeat(seat) ? lastSideBets_[seat] : Money{0, 0}; }
int RoyalMatchState::GetSideBetResult(int seat) const { return ValidSeat(seat) ? sideResults_[seat] : -1; }
bool RoyalMatchState::IsSideBetSettled(int seat) const { return ValidSeat(seat) && sideSettled_[seat]; }

// ---- Side bet ------------------------------------------------------------------------------

int RoyalMatchState::GetNextPlayerToResolveRmBetsFor() const {
    for (int s : kBlackjackSeatOrder)
        if (!sideSettled_[s]) return s;
    return -1;
}

BlackjackState::Outcome RoyalMatchState::SideBetOutcome(int seat) const {
    const CardValue a = GetPlayerCard(seat, 0, 0);
    const CardValue b = GetPlayerCard(seat, 0, 1);
    if (!a || !b || GetSuit(a) != GetSuit(b)) return Outcome{kResultLost, 1, 1};
    return RoyalMatchKingQueen(a, b) ? Outcome{kResultWon, 25, 1} : Outcome{kResultWon, 5, 2};
}

void RoyalMatchState::DetermineRmPayout(int seat) {
    if (!ValidSeat(seat) || !sideBets_[seat]) return;
    RoyalMatchBet& side = *sideBets_[seat];
    if (side.GetBet(seat, 0).dollars >= 1) {
        const Outcome o = SideBetOutcome(seat);
        side.Payout(seat, 0, o.code, o.num, o.den);
        sideResults_[seat] = o.code == kResultWon ? 1 : 0;
    }
    sideSettled_[seat] = 1;
}

bool RoyalMatchState::SideBetDecided(int seat) const {
    // Settled on the first two cards, which are out before any split.
    return ValidSeat(seat) && sideBets_[seat] && !sideSettled_[seat] &&
           sideBets_[seat]->GetBet(seat, 0).dollars >= 1 && GetTotalNumCardsPlayerHas(seat) >= 2;
}

bool RoyalMatchState::DealerHasRoyalMatch() const {
    return RoyalMatchKingQueen(GetPlayerCard(kBlackjackDealer, 0, 0), GetPlayerCard(kBlackjackDealer, 0, 1));
}

// ---- Differences from blackjack ---------------------------------------------------------------

bool RoyalMatchState::IsTimeToDeal() const {
    for (int s = 0; s < kBlackjackSeats; ++s)
        if (GetTotalNumCardsPlayerHas(s)) return false;
    return true;
}

bool RoyalMatchState::HasMoneyOnTheTable(int seat) const {
    return ValidSeat(seat) && sideBets_[seat] && GetTotalBet(seat) > Money{0, 0};
}

void RoyalMatchState::SaveLastBets() {
    BlackjackState::SaveLastBets();
    for (int s = 0; s < kBlackjackSeats; ++s) {
        CasinoPlayer* p = GetPlayer(s);
        lastSideBets_[s] = (p && p->bHasBet && sideBets_[s]) ? sideBets_[s]->GetBet(s, 0) : Money{0, 0};
    }
}

bool RoyalMatchState::LastBetValid(int seat) const {
    return ValidSeat(seat) && (GetLastBet(seat).dollars >= 1 || lastSideBets_[seat].dollars >= 1);
}

void RoyalMatchState::PlaceLastBet(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || !LastBetValid(seat)) return;
    GetTable().ReturnBetsToPlayer(seat);
    // The seat stakes its own money, whoever is current.
    const int saved = SwapCurPlayer(seat);
    Money main = GetLastBet(seat);
    if (main.dollars >= 1) GetBet(seat).AddToBet(main, 0, true);
    Money side = lastSideBets_[seat];
    if (side.dollars >= 1) sideBets_[seat]->AddToBet(side, 0, true);
    SwapCurPlayer(saved);
    if (HasMoneyOnTheTable(seat)) p->bHasBet = 1;
    GetTable().ShowAll();
    // Betting is over for the seat: the confirmation it would have given
    // goes away with it.
    GetTable().CloseFinishedBettingDialog();
    GetTable().CueScript();
}

void RoyalMatchState::DetermineFinalPayout(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    if (p && sideResults_[seat] == 1 && DealerHasRoyalMatch()) {
        // The house's promotion: paid into the bank, outside the game's net.
        RoyalMatchBet& side = *sideBets_[seat];
        side.SetBet(Money{side.GetBet(seat, 0).dollars + kRoyalMatchDealerBonus, 0}, seat, 0);
        p->AddToBank(Money{kRoyalMatchDealerBonus, 0});
    }
    BlackjackState::DetermineFinalPayout(seat);
}

Money RoyalMatchState::UndecidedStakes(int seat) const {
    if (!ValidSeat(seat) || !sideBets_[seat]) return Money{0, 0};
    const bool open = !sideSettled_[seat] && !SideBetDecided(seat);
    const Money side = open ? sideBets_[seat]->GetTotalBet(seat) : Money{0, 0};
    return BlackjackState::UndecidedStakes(seat) + side;
}

void RoyalMatchState::DecidedReturn(int seat, Money& back, Money& staked) const {
    if (!ValidSeat(seat) || !sideBets_[seat]) return;
    BlackjackState::DecidedReturn(seat, back, staked);
    if (SideBetDecided(seat)) {
        const Outcome o = SideBetOutcome(seat);
        staked = staked + sideBets_[seat]->GetBet(seat, 0);
        back = back + sideBets_[seat]->AmountBack(seat, 0, o.code, o.num, o.den);
    }
    // The dealer's bonus comes with each hand DetermineFinalPayout settles.
    if (sideResults_[seat] != 1 || !DealerHasRoyalMatch() || !DealerHandShown() || !GetPlayer(seat)) return;
    for (int h = 0; h < kBlackjackHands; ++h)
        if (GetPlayerCard(seat, h, 0) && GetHandResult(seat, h) == kResultUnresolved)
            back = back + Money{kRoyalMatchDealerBonus, 0};
}

// Only stakes still awaiting a result come back; a settled one's chips show
// what the bank already holds (the side bet settles right after the deal,
// split hands one by one), a decided one's wait for their settlement.
void RoyalMatchState::ReturnBetsToPlayer(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!ValidSeat(seat) || !sideBets_[seat]) return;
    RoyalMatchBet* both[] = {&GetMainBet(seat), sideBets_[seat].get()};
    for (RoyalMatchBet* bet : both) {
        for (int spot = 0; spot < kBetSpots; ++spot) {
            const Money stake = bet->GetBet(seat, spot);
            if (stake.Cents() == 0) continue;
            // A decided stake stays for its settlement.
            Outcome decided;
            if (bet->IsSide() ? SideBetDecided(seat) : DecidedOutcome(seat, spot, decided)) continue;
            const bool undecided = bet->IsSide() ? !sideSettled_[seat] : UndecidedStake(seat, spot) == stake;
            // Staked money is never dropped: with nobody in the seat it stays
            // on the table until someone settles it.
            if (undecided && !p) continue;
            // Cleared before it is paid, so nothing the payment sets off can pay it again.
            bet->ClearBet(seat, spot);
            if (undecided) p->AddToBank(stake);
        }
    }
}

void RoyalMatchState::ReturnAllBetsToPlayers() {
    for (int s = 0; s < kBlackjackSeats; ++s) ReturnBetsToPlayer(s);
}
