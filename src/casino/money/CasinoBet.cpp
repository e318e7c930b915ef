/*
 * Keeps the bets of one table and moves money between them and the current player's bank. The two
 * click methods check whether the game permits the move and pass a signed amount to AddToBet,
 * where the sign of the dollars picks adding or removing. AddToBet works out the new bet and the
 * matching bank change together, applies the bank change first, then stores the bet through
 * SetBet, which also refreshes the display. The query methods read the same array and answer zero
 * or false for a place outside the table.
 */
#include "casino/money/CasinoBet.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "platform/base/DebugLog.h"

namespace {
bool IsZero(Money m) { return m.dollars == 0 && m.cents == 0; }
bool ValidPlace(int seat, int spot) { return seat >= 0 && seat < kBetSeats && spot >= 0 && spot < kBetSpots; }
}  // namespace

CasinoBet::CasinoBet() {
    for (auto& seat : bets)
        for (Money& m : seat) m = Money{0, 0};
}

void CasinoBet::SetBet(Money amount, int seat, int spot) {
    if (!OSAssert(ValidPlace(seat, spot))) return;
    // Compared with the old bet before it is overwritten. Storing the same amount again, or
    // clearing a spot, makes no sound.
    if (amount != bets[seat][spot] && amount.dollars != 0) TheCasinoSeam().PlaySound(kChipSound, kChipSoundPriority);
    bets[seat][spot] = amount;
    DisplayBet(seat, spot);
}

void CasinoBet::AddToBet(Money& amount, int spot, bool checkLimits) {
    CasinoSeam& seam = TheCasinoSeam();
    CasinoPlayer* player = seam.GetCurPlayer();
    if (!player) return;
    const int seat = player->GetSeat();
    if (!OSAssert(ValidPlace(seat, spot))) return;
    const int min = seam.GetMinDollarBet();
    const int max = seam.GetMaxDollarBet();
    const Money bank = player->GetBank();
    const bool human = player->IsHuman();

    Money a = !IsZero(amount) ? amount : player->GetBetToBePlaced();
    // What the player asked for: the amount given, or what the Bet box shows.
    const Money asked = a;
    // An empty Bet box puts the table minimum down, on any spot, and the
    // box then shows it: a click never selects the minimum without betting it.
    const bool emptyBox = IsZero(a);
    if (emptyBox) {
        a = Money{min, 0};
        player->SetBetToBePlaced(a);
    }
    const bool adding = a.dollars >= 0;
    const Money b = bets[seat][spot];

    // With $1 selected, a click on an empty spot places the table minimum
    // and selects it, when the bank covers it.
    if (adding && checkLimits && min > a.dollars + b.dollars && a.cents == 0 && min <= bank.dollars && IsZero(b)) {
        a = Money{min, 0};
        player->SetBetToBePlaced(a);
    }

    auto refuse = [&](const char* text, const char* caption) {
        if (human) seam.ShowBetRefusal(text, caption, min);
    };
    const bool overBank = a.dollars > bank.dollars || (a.dollars == bank.dollars && a.cents > bank.cents);

    Money n{0, 0};
    Money d{0, 0};
    if (adding) {
        if (checkLimits) {
            // The order decides which reason the player hears: a full spot first, then a short
            // bank, then an amount under the minimum.
            if (b.dollars == max) return refuse("SID_CASINO_BETMAXIMUM", "SID_CASINO_MAXBET");
            if (overBank) return refuse("SID_CASINO_NOTENOUGHMONEYTOPLACEBET", "SID_CASINO_BANKEXCEEDED");
            if (min > a.dollars && b.dollars == 0) return refuse("SID_CASINO_MINBETAMOUNT_FORMAT", "SID_CASINO_MINBET");
            n = b + a;
            // Tops the spot up to the maximum instead of refusing. With a maximum of 100 and 90
            // down, adding 25 gives n = 100 and d = -10, so the bank pays 10. The 64-bit sum keeps
            // the comparison from overflowing.
            if (static_cast<int64_t>(b.dollars) + a.dollars > max) n = Money{max, 0};
        } else {
            if (overBank) return refuse("SID_CASINO_NOTENOUGHMONEYTOPLACEBET", "SID_CASINO_BANKEXCEEDED");
            n = b + a;
        }
        d = b - n;
    } else {
        if (b.dollars == 0) return;
        // A remainder under the minimum may not stay down, so the whole bet goes back. With a
        // minimum of 5 and 12 down, removing 10 would leave 2, and all 12 are returned; removing 5
        // leaves 7.
        if (static_cast<int64_t>(b.dollars) + a.dollars < min) {
            n = Money{0, 0};
            d = b;
        } else {
            n = b + a;
            d = Money{-a.dollars, -a.cents};
        }
    }
    player->AddToBank(d);
    SetBet(n, seat, spot);
    // Money that went down otherwise than the box showed is said.
    if (human && adding) TellBetChange(asked, n - b, emptyBox, max);
    // A negative d means the bank paid, so taking money back does not count as placing a bet.
    if (human && !player->bHasBet && (d.dollars < 0 || d.cents < 0)) seam.HumanPlacedABet();
}

void TellBetChange(Money asked, Money placed, bool emptyBox, int max) {
    if (!(placed > Money{0, 0})) return;
    CasinoSeam& seam = TheCasinoSeam();
    // Tested first because an empty box means asked is zero, which would otherwise match the "more
    // than asked" case.
    if (emptyBox)
        seam.TellBetChanged("SID_CASINO_BETNOTE_EMPTYBOX_FORMAT", {placed});
    else if (placed == asked)
        return;
    else if (placed > asked)
        seam.TellBetChanged("SID_CASINO_BETNOTE_MINIMUM_FORMAT", {asked, placed});
    else
        seam.TellBetChanged("SID_CASINO_BETNOTE_LIMIT_FORMAT", {Money{max, 0}, placed, asked});
}

bool CasinoBet::LeftClickedBet() {
    if (!CanPlaceABet()) return false;
    Money none{0, 0};
    AddToBet(none, 0, true);
    return true;
}

bool CasinoBet::RightClickedBet() {
    if (!CanRemoveABet()) return false;
    CasinoSeam& seam = TheCasinoSeam();
    CasinoPlayer* player = seam.GetCurPlayer();
    if (!player) return true;
    Money m = player->GetBetToBePlaced();
    if (m.dollars == 0) m.dollars = seam.GetMinDollarBet();
    // The negative dollars are what make AddToBet take its removing branch.
    m = Money{-m.dollars, -m.cents};
    AddToBet(m, 0, true);
    return true;
}

Money CasinoBet::GetTotalBet(int seat) const {
    Money total{0, 0};
    if (seat < 0 || seat >= kBetSeats) return total;
    for (Money m : bets[seat]) total = total + m;
    return total;
}

bool CasinoBet::AnyBetsMadeHere() const {
    int64_t dollars = 0;
    int64_t cents = 0;
    for (int s = 0; s < kBetSeats; ++s) {
        Money t = GetTotalBet(s);
        dollars += t.dollars;
        cents += t.cents;
    }
    return dollars > 0 || cents > 0;
}

void CasinoBet::ClearAllBets() {
    // Empties the spots without paying anything to a bank; a caller that owes the players their
    // bets must move that money itself.
    for (int s = 0; s < kBetSeats; ++s)
        for (int p = 0; p < kBetSpots; ++p) ClearBet(s, p);
}

bool CasinoBet::HasABetPlacedHere(int seat, int spot) const {
    return ValidPlace(seat, spot) && !IsZero(bets[seat][spot]);
}

int CasinoBet::GetNumBetsPlaced(int seat) const {
    int n = 0;
    for (int p = 0; p < kBetSpots; ++p) n += HasABetPlacedHere(seat, p) ? 1 : 0;
    return n;
}

Money CasinoBet::GetBet(int seat, int spot) const { return ValidPlace(seat, spot) ? bets[seat][spot] : Money{0, 0}; }
