// The rules getters, the shoe, the count and the state's lifecycle.

#include <cmath>
#include <cstring>
#include <vector>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "engine/core/zebGlue.h"
#include "games/blackjack/rules/BlackjackState.h"
#include "platform/base/DebugLog.h"

namespace {
DeckType BlackjackDeckType(int decks) {
    switch (decks) {
        case 2: return DECK_2X52_ACE_LOW;
        case 4: return DECK_4X52_ACE_LOW;
        case 6: return DECK_6X52_ACE_LOW;
        default: return DECK_52_ACE_LOW;
    }
}
}  // namespace

BlackjackState::BlackjackState(BlackjackTable& table, const BlackjackVariant& variant)
    : table_(table), variant_(variant) {
    std::memset(seats_, 0, sizeof seats_);
    std::memset(dealerCards_, 0, sizeof dealerCards_);
    std::memset(dealerCounted_, 0, sizeof dealerCounted_);
    for (Money& m : lastBets_) m = Money{0, 0};
}

BlackjackState::~BlackjackState() = default;

std::unique_ptr<BlackjackBet> BlackjackState::MakeBet(int seat) { return std::make_unique<BlackjackBet>(*this, seat); }

// ---- Rules ----------------------------------------------------------------------------

BlackjackOptions BlackjackState::GetOptions() const {
    size_t size = 0;
    const uint8_t* block = table_.GetHostBlock(size);
    return variant_.ReadOptions(block, block ? size : 0);
}

bool BlackjackState::InTournament() const { return TheCasinoSeam().InOrEnteringATournament(); }
int BlackjackState::GetCasinoLocale() const { return InTournament() ? int{kPresetCustom} : GetOptions().preset; }
int BlackjackState::GetPercentOfDeckPlayedBeforeShuffle() const { return InTournament() ? 80 : GetOptions().percent; }
bool BlackjackState::IsInsuranceOptionOn() const { return InTournament() || GetOptions().insurance; }
bool BlackjackState::IsSurrenderOptionOn() const { return !InTournament() && GetOptions().surrender == 0; }
bool BlackjackState::DoesDealerHitOnSoftSeventeen() const { return !InTournament() && GetOptions().hitSoft17; }
int BlackjackState::GetNumSplitsAllowed() const {
    return InTournament() ? 3 : BlackjackSplitsForIndex(GetOptions().splitIndex);
}
bool BlackjackState::WillAllowDoubleAfterASplit() const { return InTournament() || GetOptions().doubleAfterSplit; }
bool BlackjackState::WillAllowResplittingOfAces() const { return InTournament() || GetOptions().resplitAces; }
int BlackjackState::GetDoublingDownRestriction() const { return InTournament() ? 4 : GetOptions().doubleRestriction; }
bool BlackjackState::IsDealerVoiceOptionOn() const { return GetOptions().dealerVoice; }
bool BlackjackState::ShouldShowHandTotals() const { return GetOptions().showTotals; }
bool BlackjackState::ShouldShowCardCount() const { return GetOptions().showCount; }
bool BlackjackState::ShouldShowContinueButton() const { return GetOptions().showContinue; }

// ---- Lifecycle -----------------------------------------------------------------------------

void BlackjackState::FillShoe(int decks) {
    deck_->Init(BlackjackDeckType(decks));
    ShuffleDeck();
}

void BlackjackState::Init() {
    if (!deck_) deck_ = std::make_unique<LogicalDeck>();
    FillShoe(InTournament() ? table_.GetTournamentNumDecks() : BlackjackDecksForIndex(GetOptions().deckIndex));
    for (int s = 0; s < kBlackjackSeats; ++s) {
        bets_[s] = MakeBet(s);
        lastBets_[s] = Money{0, 0};
    }
    acesCounted_ = cardsDealt_ = cardsCounted_ = runningCount_ = trueCount_ = 0;
    skipAnimation = 0;
    ResetForNewGame();
}

void BlackjackState::ResetForNewGame() {
    curPlayer_ = -1;
    UpdateDeck();
    for (auto& bet : bets_)
        if (bet) bet->ClearAllBets();
    std::memset(dealerCards_, 0, sizeof dealerCards_);
    std::memset(dealerCounted_, 0, sizeof dealerCounted_);
    for (int s = 0; s < kBlackjackSeats; ++s) {
        Seat& seat = seats_[s];
        std::memset(&seat, 0, sizeof seat);
        std::memset(seat.results, kResultUnresolved, sizeof seat.results);
        if (CasinoPlayer* p = GetPlayer(s)) p->bHasBet = p->bSitsOut = p->bFinishedThisGame = 0;
        moods_[s] = 0;
    }
    pendingAction_ = kActionNone;
    betCountRecorded_ = false;
}

// ---- Shoe --------------------------------------------------------------------------------------

int BlackjackState::GetNumDecks() const {
    if (InTournament()) return table_.GetTournamentNumDecks();
    return deck_ ? deck_->GetNumCards() / 52 : 0;
}

int BlackjackState::NumCardsToDealBeforeShuffle() const {
    const int cards = deck_ ? deck_->GetNumCards() : 0;
    const double factor = TheCasinoSeam().InATournament() ? 0.8 : GetOptions().percent / 100.0;
    return static_cast<int>(cards * factor);
}

bool BlackjackState::NeedToShuffleDeck() const { return cardsDealt_ >= NumCardsToDealBeforeShuffle(); }

void BlackjackState::ShuffleDeck() {
    if (!deck_) return;
    deck_->Shuffle(true, nullptr);
    cardsDealt_ = trueCount_ = cardsCounted_ = runningCount_ = acesCounted_ = 0;
    shoeFloor_ = 0;
    deck_->ArrangeCards(5, 2, variant_.DebugHandsName(), true);
}

void BlackjackState::UpdateDeck() {
    if (InTournament() || !deck_) return;
    const int decks = BlackjackDecksForIndex(GetOptions().deckIndex);
    if (GetNumDecks() != decks) FillShoe(decks);
}

int BlackjackState::CardsOnTable() const {
    int total = GetNumCardsPlayerHasInHand(kBlackjackDealer, 0);
    for (int s = 0; s < kBlackjackSeats; ++s) total += GetTotalNumCardsPlayerHas(s);
    return total;
}

void BlackjackState::ShuffleDiscards() {
    if (!deck_) return;
    // Every card of the shoe except one copy of each card on the table is a
    // discard; the table's cards go below them, out of the dealing's reach.
    const int n = deck_->GetNumCards();
    std::vector<CardValue> discards;
    discards.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) discards.push_back(deck_->GetCard(i));
    std::vector<CardValue> onTable;
    auto take = [&](CardValue card) {
        if (!card) return;
        for (size_t i = 0; i < discards.size(); ++i)
            if (discards[i] == card) {
                discards.erase(discards.begin() + static_cast<long>(i));
                onTable.push_back(card);
                return;
            }
        OSAssertNamed("card on the table is in the shoe");
    };
    for (int s = 0; s < kBlackjackSeats; ++s)
        for (int h = 0; h < kBlackjackHands; ++h)
            for (CardValue c : seats_[s].cards[h]) take(c);
    for (CardValue c : dealerCards_) take(c);

    // The same even shuffle as every deck's (Fisher-Yates): each place, from
    // the last down, takes one of the cards not yet placed.
    const int d = static_cast<int>(discards.size());
    for (int i = d - 1; i > 0; --i)
        std::swap(discards[static_cast<size_t>(i)], discards[static_cast<size_t>(random(i + 1))]);

    deck_->SetTopCardIndex(0);
    for (CardValue c : onTable) deck_->SetTopCard(GetRank(c), GetSuit(c));
    for (CardValue c : discards) deck_->SetTopCard(GetRank(c), GetSuit(c));
    shoeFloor_ = static_cast<int>(onTable.size());
    deck_->SetTopCardIndex(n - 1);
}

CardValue BlackjackState::DealCard() {
    if (!deck_) return kNoCard;
    if (deck_->GetTopCardIndex() < shoeFloor_) ShuffleDiscards();
    if (deck_->GetTopCardIndex() < shoeFloor_) return kNoCard;
    return deck_->GetTopCard();
}

void BlackjackState::AddCard(int seat, CardValue card, int hand) {
    if (seat == kBlackjackDealer) {
        for (int i = 0; i < variant_.DealerCapacity() && i < kBlackjackHandCards; ++i)
            if (!dealerCards_[i]) {
                dealerCards_[i] = card;
                ++cardsDealt_;
                return;
            }
        OSAssertNamed("dealer hand full");
        return;
    }
    const int h = ResolveHand(seat, hand);
    if (h < 0) return;
    for (CardValue& slot : seats_[seat].cards[h])
        if (!slot) {
            slot = card;
            ++cardsDealt_;
            return;
        }
    OSAssertNamed("hand full");
}

CardValue BlackjackState::GetPlayerCard(int seat, int hand, int index) const {
    int capacity = 0;
    const CardValue* cards = HandCards(seat, hand, capacity);
    return (cards && index >= 0 && index < capacity) ? cards[index] : kNoCard;
}

uint8_t* BlackjackState::CountedFlag(int seat, int hand, int index) {
    if (seat == kBlackjackDealer)
        return (index >= 0 && index < variant_.DealerCapacity() && index < kBlackjackHandCards) ? &dealerCounted_[index] : nullptr;
    const int h = ResolveHand(seat, hand);
    if (h < 0 || index < 0 || index >= kBlackjackHandCards) return nullptr;
    return &seats_[seat].counted[h][index];
}

bool BlackjackState::WasCardCounted(int seat, int hand, int index) const {
    uint8_t* flag = const_cast<BlackjackState*>(this)->CountedFlag(seat, hand, index);
    return flag && *flag;
}

// ---- Count --------------------------------------------------------------------------------------

int BlackjackState::AddCardToCount(int seat, int hand, int index) {
    const CardValue card = GetPlayerCard(seat, hand, index);
    uint8_t* flag = CountedFlag(seat, hand, index);
    if (!card || !flag) return trueCount_;
    ++cardsCounted_;
    runningCount_ += variant_.CountWeight(card);
    if (variant_.IsCountedAce(card)) ++acesCounted_;
    trueCount_ = CalculateTrueCount();
    *flag = 1;
    return trueCount_;
}

void BlackjackState::UpdateCardCountAfterShortShuffle() {
    cardsCounted_ = runningCount_ = acesCounted_ = 0;
    auto recount = [&](CardValue card, uint8_t counted) {
        if (!card || !counted) return;
        ++cardsCounted_;
        runningCount_ += variant_.CountWeight(card);
        if (variant_.IsCountedAce(card)) ++acesCounted_;
    };
    for (const Seat& seat : seats_)
        for (int h = 0; h < kBlackjackHands; ++h)
            for (int i = 0; i < kBlackjackHandCards; ++i) recount(seat.cards[h][i], seat.counted[h][i]);
    for (int i = 0; i < kBlackjackHandCards; ++i) recount(dealerCards_[i], dealerCounted_[i]);
    trueCount_ = CalculateTrueCount();
}

int BlackjackState::CalculateTrueCount() const {
    const int decks = GetNumDecks();
    if (cardsCounted_ >= 52 * decks) return 0;
    const double halfDecks = std::max(0.25, 2.0 * decks - cardsCounted_ / 26.0);
    const double q = runningCount_ / halfDecks;
    return static_cast<int>(q < 0 ? q - 0.5 : q + 0.5);
}

int BlackjackState::GetAceRichness() const {
    if (cardsCounted_ == 0) return 0;
    const int decks = GetNumDecks();
    const int acesLeft = 4 * decks - acesCounted_;
    if (acesLeft <= 0) return -1;
    const double perAce = static_cast<double>(52 * decks - cardsCounted_) / acesLeft;
    if (perAce >= 19.5) return -1;
    if (perAce <= 8.67) return 1;
    return 0;
}
