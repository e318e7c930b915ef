// The deck, the lifecycle of a round, the seats and their orders, and the cards.

#include "games/studtable/rules/StudState.h"

#include <algorithm>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "platform/base/DebugLog.h"

namespace {
bool StudComputerPlayer(const CasinoPlayer* p) { return p && p->GetCommonSettings().type == PLAYER_AI; }
const CardValue kStudNoHand[kStudMaxCards] = {};
}  // namespace

// Deck and bets do not exist until Init has run.
StudState::StudState(const StudTableSetup& spec, StudTable& table) : spec_(spec), table_(table) {}
StudState::~StudState() = default;

// ---- Lifecycle ------------------------------------------------------------------------------

void StudState::Init() {
    // A repeated Init keeps the deck object but makes the bets anew. Slots from NumBets() up stay
    // null, which is why loops over bets_ test each entry.
    if (!deck_) deck_ = std::make_unique<LogicalDeck>();
    deck_->Init(static_cast<DeckType>(spec_.deckType));
    for (int i = 0; i < kStudMaxBets; ++i) bets_[i] = i < spec_.NumBets() ? MakeBet(i) : nullptr;
    for (auto& seat : lastBets_)
        for (Money& m : seat) m = Money{0, 0};
    for (int s = 0; s < kStudSeats; ++s)
        if (CasinoPlayer* p = GetPlayer(s)) p->SetLastNet(Money{0, 0});
    ResetForNewGame();
    skipAnimation = 0;
}

void StudState::ShuffleDeck() {
    if (!deck_) return;
    deck_->Shuffle(true, nullptr);
    // Has to follow the shuffle, which would otherwise scatter the arranged cards.
    deck_->ArrangeCards(spec_.debugHands, spec_.debugCards, spec_.debugPrefix, spec_.debugRoundByRound);
}

// Clears one round's bets, results, cards and seat flags. lastBets_ and the players' last nets are
// left alone, so they carry over into the next round; Init is what empties them. Seats are not
// settled here: that is ReturnUnresolvedStakes' work, and it needs the bets still in place.
void StudState::ResetForNewGame() {
    ShuffleDeck();
    // An index of -1 also turns the plaque highlight off.
    SetCurPlayerIndex(-1, false);
    lineEvent = lineSpeaker = -1;
    practiceSuggestionShown = 0;
    for (auto& bet : bets_)
        if (bet) bet->ClearAllBets();
    for (int32_t& r : betResults_) r = kStudBetUnsettled;
    for (auto& hand : cards_)
        for (CardValue& c : hand) c = kNoCard;
    for (int32_t& up : faceUp_) up = 0;
    for (int s = 0; s < kStudSeats; ++s) {
        if (CasinoPlayer* p = GetPlayer(s)) p->bHasBet = p->bSitsOut = p->bFinishedThisGame = 0;
        folded_[s] = 0;
        comeback[s] = 0;
    }
    ClearDecisionsMade();
}

void StudState::ReturnUnresolvedStakes() {
    // Each seat's circles are cleared as they are settled, so a second
    // call finds nothing.
    for (int s = 0; s < kStudSeats; ++s) SettleSeatMoney(s);
}

void StudState::BankWasReset(int seat) {
    if (CasinoPlayer* p = GetPlayer(seat)) p->SetLastNet(Money{0, 0});
}

// ---- Seats ---------------------------------------------------------------------------------------

CasinoPlayer* StudState::GetPlayer(int seat) const {
    // Out-of-range seats give null, so IsOccupied, IsPlaying and IsHumanSeat answer false for them
    // and callers need no range check.
    return ValidSeat(seat) ? TheCasinoSeam().GetPlayer(seat) : nullptr;
}

// An invalid seat is stored as -1, meaning nobody's turn. Chips are enabled only for a valid seat
// whose caller says it is human.
void StudState::SetCurPlayerIndex(int seat, bool human) {
    curPlayer_ = ValidSeat(seat) ? seat : -1;
    table_.HighlightPlaque(curPlayer_ != -1, curPlayer_, human && curPlayer_ != -1);
}

bool StudState::IsOccupied(int seat) const {
    const CasinoPlayer* p = GetPlayer(seat);
    return p && !p->IsEmpty();
}

bool StudState::IsPlaying(int seat) const { return IsOccupied(seat) && !GetPlayer(seat)->bSitsOut; }

bool StudState::IsHumanSeat(int seat) const {
    const CasinoPlayer* p = GetPlayer(seat);
    return p && p->IsHuman();
}

// The first seat in betting order that plays and has not bet; -1 once all of them have.
int StudState::GetNextPlayerToBet() const {
    for (int s : spec_.bettingOrder) {
        if (!IsPlaying(s)) continue;
        if (!GetPlayer(s)->bHasBet) return s;
    }
    return -1;
}

// Starts from a full seat hand, which is also the answer when nobody has bet. The dealer's cards
// are not counted.
int StudState::GetLeastNumCardsDealtToAnyone() const {
    int least = HandSize(0);
    for (int s = 0; s < kStudSeats; ++s) {
        const CasinoPlayer* p = GetPlayer(s);
        if (IsPlaying(s) && p->bHasBet) least = std::min(least, GetNumCardsPlayerHasInHand(s));
    }
    return least;
}

// Seats are dealt to in turn, since only one holding the least cards qualifies: with seats 0 and 1
// holding 2 and 1, seat 1 is next, and at 2 and 2 it is seat 0 again if that comes first. The
// dealer is not held to the least count, so once the scan reaches it, it is chosen until its hand
// is full. -1 means the deal is done.
int StudState::GetNextPlayerToBeDealtACard() const {
    const int least = GetLeastNumCardsDealtToAnyone();
    for (int s : spec_.dealingOrder) {
        const int held = GetNumCardsPlayerHasInHand(s);
        if (s == kStudDealerSeat) {
            if (held < HandSize(s)) return s;
            continue;
        }
        if (!IsPlaying(s) || !GetPlayer(s)->bHasBet) continue;
        if (held < HandSize(s) && held == least) return s;
    }
    return -1;
}

int StudState::GetNextPlayerToTakeAction() const {
    // A negative decisionBet means the table asks for no decisions.
    if (spec_.decisionBet < 0) return -1;
    for (int s : spec_.decisionOrder) {
        if (!IsPlaying(s) || DecisionMade(s) || IsFolded(s) || GetPlayer(s)->bFinishedThisGame) continue;
        if (PlacedBet(s, spec_.decisionBet)) return s;
    }
    return -1;
}

// Only a query: the same seat comes back until its bFinishedThisGame is set.
int StudState::GetNextPlayerToResolveBetsFor() const {
    for (int s : spec_.settlementOrder)
        if (IsPlaying(s) && !GetPlayer(s)->bFinishedThisGame) return s;
    return -1;
}

// True while any playing seat has yet to bet; with nobody playing it is false.
bool StudState::PreGame() const {
    for (int s = 0; s < kStudSeats; ++s)
        if (IsPlaying(s) && !GetPlayer(s)->bHasBet) return true;
    return false;
}

bool StudState::AIPlayerAtTable() const {
    for (int s = 0; s < kStudSeats; ++s)
        if (IsOccupied(s) && StudComputerPlayer(GetPlayer(s))) return true;
    return false;
}

// ---- Cards -------------------------------------------------------------------------------------------

int StudState::HandSize(int seat) const {
    const int n = seat == kStudDealerSeat ? spec_.dealerCards : spec_.seatCards;
    return std::clamp(n, 0, kStudMaxCards);
}

// Turns false with the first card out, so it marks the start of a deal, not its progress.
bool StudState::IsTimeToDeal() const { return GetNumCardsOnTable() == 0; }

int StudState::GetNumCardsPlayerHasInHand(int seat) const {
    if (!ValidHand(seat)) return 0;
    int n = 0;
    for (CardValue c : cards_[seat]) n += c != kNoCard;
    return n;
}

int StudState::GetNumCardsOnTable() const {
    int n = 0;
    for (int s = 0; s < kStudHands; ++s) n += GetNumCardsPlayerHasInHand(s);
    return n;
}

// Takes the first free place, so cards keep the order they were dealt in. The limit is this hand's
// size at this table, which may be smaller than the array.
void StudState::AddCard(int seat, CardValue card) {
    if (!OSAssert(ValidHand(seat))) return;
    for (int i = 0; i < HandSize(seat); ++i) {
        if (cards_[seat][i] != kNoCard) continue;
        cards_[seat][i] = card;
        return;
    }
    OSAssertNamed("hand is full");
}

CardValue StudState::GetPlayerCard(int seat, int i) const {
    return (ValidHand(seat) && i >= 0 && i < kStudMaxCards) ? cards_[seat][i] : kNoCard;
}

// Never null: an invalid seat gets a shared blank hand of kStudMaxCards entries, so callers can
// index it as usual.
const CardValue* StudState::GetHand(int seat) const { return ValidHand(seat) ? cards_[seat] : kStudNoHand; }

// The flag covers the whole hand, not single cards; ResetForNewGame turns it off again.
void StudState::ShowHandFaceUp(int seat) {
    if (ValidHand(seat)) faceUp_[seat] = 1;
}

void StudState::ShowHandFaceDown(int seat) {
    if (ValidHand(seat)) faceUp_[seat] = 0;
}

bool StudState::IsHandFaceUp(int seat) const { return ValidHand(seat) && faceUp_[seat]; }

// ---- Decisions ------------------------------------------------------------------------------------------

bool StudState::IsFolded(int seat) const { return ValidSeat(seat) && folded_[seat]; }

void StudState::SetFolded(int seat, bool folded) {
    if (ValidSeat(seat)) folded_[seat] = folded ? 1 : 0;
}

bool StudState::DecisionMade(int seat) const { return ValidSeat(seat) && decisionMade_[seat]; }

void StudState::SetDecisionMade(int seat, bool made) {
    if (ValidSeat(seat)) decisionMade_[seat] = made ? 1 : 0;
}

// Leaves folded_ alone, so GetNextPlayerToTakeAction can ask the seats again but still passes over
// those that folded.
void StudState::ClearDecisionsMade() {
    for (int32_t& d : decisionMade_) d = 0;
}
