// The two bets of a Royal Match seat: placing, showing and paying them.

#include "games/royalmatch/RoyalMatchBet.h"

#include <algorithm>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "games/royalmatch/RoyalMatchState.h"
#include "platform/base/DebugLog.h"

RoyalMatchBet::RoyalMatchBet(RoyalMatchState& state, int seat, Kind kind)
    : BlackjackBet(state, seat), state_(state), kind_(kind) {}

bool RoyalMatchBet::CanPlaceABet() {
    CasinoPlayer* p = state_.GetCurPlayer();
    if (!p || !p->IsHuman() || p->bHasBet || p->GetSeat() != GetID()) return false;
    return !IsSide() || state_.GetMainBet(GetID()).GetBet(GetID(), 0).dollars >= 1;
}

void RoyalMatchBet::AddToBet(Money& amount, int spot, bool) {
    CasinoSeam& seam = TheCasinoSeam();
    CasinoPlayer* player = seam.GetCurPlayer();
    if (!player) return;
    const int seat = player->GetSeat();
    if (seat < 0 || seat >= kBlackjackSeats || spot < 0 || spot >= kBetSpots) return;
    const int64_t min = seam.GetMinDollarBet();
    const int64_t max = seam.GetMaxDollarBet();

    Money a = amount;
    bool emptyBox = false;
    if (a.Cents() == 0) {
        a = player->GetBetToBePlaced();
        if (a.Cents() == 0) {
            a = Money{static_cast<int32_t>(min), 0};
            player->SetBetToBePlaced(a);
            emptyBox = true;
        }
    }
    const Money asked = a;
    bool bankShort = false;
    const Money b = bets[seat][spot];
    if (a.Cents() > 0) {
        int64_t add = a.Cents();
        if (IsSide()) {
            add = (1 - int64_t{b.dollars}) * 100;
        } else if (b.Cents() + add < min * 100) {
            add = min * 100 - b.Cents();
            // Raised to the minimum, as at every table: the box shows it.
            player->SetBetToBePlaced(Money{static_cast<int32_t>(min), 0});
        }
        // Whole dollars the bank holds, and the table's maximum.
        bankShort = add > int64_t{player->GetBank().dollars} * 100;
        add = std::min(add, int64_t{player->GetBank().dollars} * 100);
        add = std::min(add, max * 100 - b.Cents());
        const int64_t total = b.Cents() + add;
        if (IsSide() ? total <= 0 : total < min * 100) return;
        a = MoneyFromCents(add);
    } else if (a.Cents() < 0) {
        const bool whole = IsSide() ? b.Cents() + a.Cents() <= 0 : b.Cents() + a.Cents() < min * 100;
        if (whole) a = MoneyFromCents(-b.Cents());
        if (whole && !IsSide()) {
            // A main bet taken off below the minimum takes its side bet along.
            RoyalMatchBet& side = state_.GetSideBet(seat);
            const Money stake = side.GetBet(seat, 0);
            if (stake.Cents() != 0) {
                player->AddToBank(stake);
                side.ClearBet(seat, 0);
            }
        }
    }
    if (a.Cents() == 0) return;
    CasinoBet::AddToBet(a, spot, false);
    // The side bet is always exactly $1; a main bet that went down otherwise
    // than the box showed is said.
    if (IsSide() || !player->IsHuman() || a.Cents() <= 0 || bets[seat][spot] - b != a) return;
    if (bankShort && a < asked)
        seam.TellBetChanged("SID_CASINO_BETNOTE_BANK_FORMAT", {a, asked});
    else
        TellBetChange(asked, a, emptyBox, static_cast<int>(max));
}

void RoyalMatchBet::DisplayBet(int seat, int spot) {
    BlackjackTable& table = state_.GetTable();
    if (!table.HasDisplay()) return;
    // An insured seat's stakes show too: the insurance lies at its point
    // from the moment it is taken, as at blackjack.
    table.ShowBet(seat, IsSide() ? kRoyalMatchSideSpot : spot);
}

void RoyalMatchBet::Payout(int seat, int hand, int code, int num, int den) {
    if (!IsSide()) {
        if (!OSAssert(code == kResultLost || code == kResultWon || code == kResultPush)) return;
        BlackjackBet::Payout(seat, hand, code, num, den);
        return;
    }
    // The side bet stands on spot 0, neither pushes nor moves the streak.
    if (code != kResultLost && code != kResultWon) {
        OSAssertNamed("false");
        return;
    }
    BlackjackBet::Payout(seat, 0, code, num, den, false);
}
