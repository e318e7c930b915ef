// The shoe, the two hands, the drawing rules, the seats and the settings.

#include "games/baccarat/BaccaratState.h"

#include <vector>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "engine/core/zebGlue.h"
#include "platform/base/DebugLog.h"

namespace {
// Seats from the viewer's right to left, the order of betting.
constexpr int kBaccaratBetOrder[kBaccaratSeats] = {2, 0, 1, 3};
// Settlement runs the other way round.
constexpr int kBaccaratResolveOrder[kBaccaratSeats] = {3, 1, 0, 2};

bool BaccaratSeatOccupied(const CasinoPlayer* p) { return p && !p->IsEmpty(); }
bool BaccaratComputerSeat(const CasinoPlayer* p) { return p && p->GetCommonSettings().type == PLAYER_AI; }
}  // namespace

int BaccaratCardValue(CardValue card) {
    if (card == kNoCard || card == kFaceDownCard) return 0;
    const int rank = GetRank(card);
    if (rank == RANK_ACE_HIGH) return 1;
    return (rank >= 1 && rank <= 9) ? rank : 0;
}

BaccaratState::BaccaratState(BaccaratTable& table) : table_(table) {
    for (auto& seat : lastBets_)
        for (Money& m : seat) m = Money{0, 0};
}

BaccaratState::~BaccaratState() = default;

// ---- Settings ---------------------------------------------------------------------

BaccaratOptions BaccaratState::Options() const {
    size_t size = 0;
    const uint8_t* block = table_.GetHostBlock(size);
    return ReadBaccaratBlock(block, block ? size : 0);
}

void BaccaratState::StoreOptions(const BaccaratOptions& options) {
    size_t size = 0;
    if (!table_.GetHostBlock(size)) return;
    // Writes the whole block back with the nets as read, so a short block
    // grows to its full size instead of losing them.
    uint8_t bytes[kBaccaratBlockSize];
    WriteBaccaratBlock(options, bytes);
    table_.SaveHostBlock(bytes, kBaccaratBlockSize);
}

BaccaratOptions BaccaratState::GetBaccaratSettings(int player) const {
    if (player == -1) return Options();
    CasinoPlayer* p = TheCasinoSeam().GetPlayer(player);
    if (!p) return BaccaratOptions{};
    const char* block = p->GetGameSpecificSettings(kBaccaratGame);
    const int size = p->GetGameSpecificSettingsSize(kBaccaratGame);
    return ReadBaccaratBlock(reinterpret_cast<const uint8_t*>(block), block && size > 0 ? static_cast<size_t>(size) : 0);
}

bool BaccaratState::IsDealerVoiceOptionOn() const { return Options().dealerVoice; }
bool BaccaratState::ShouldShowContinueButton() const { return Options().showContinue; }

void BaccaratState::SetShouldUseDealerVoice(bool on) {
    BaccaratOptions o = Options();
    o.dealerVoice = on;
    StoreOptions(o);
}

void BaccaratState::SetShouldShowContinueButton(bool on) {
    BaccaratOptions o = Options();
    o.showContinue = on;
    StoreOptions(o);
}

// ---- Shoe and lifecycle -----------------------------------------------------------------

void BaccaratState::Init() {
    if (!deck_) deck_ = std::make_unique<LogicalDeck>();
    deck_->Init(DECK_8X52_ACE_LOW);
    Shuffle();
    for (int i = 0; i < kBaccaratBets; ++i) bets_[i] = std::make_unique<BaccaratBet>(*this, i);
    for (auto& seat : lastBets_)
        for (Money& m : seat) m = Money{0, 0};
    for (BaccaratScoreCard& card : scoreCards_) card.StartShoe(1);
    ResetForNewGame();
}

void BaccaratState::Shuffle() {
    if (!deck_) return;
    deck_->Shuffle(true, nullptr);
    cardsDealt_ = 0;
    deck_->ArrangeCards(2, 3, "Baccarat", true);
}

void BaccaratState::StartNewShoe() {
    for (BaccaratScoreCard& card : scoreCards_) card.StartShoe(card.shoeNumber + 1);
}

void BaccaratState::PossiblyShuffleDeck() {
    if (cardsDealt_ < kBaccaratShuffleAt && !GetHumanScoreCard().IsFull()) return;
    Shuffle();
    StartNewShoe();
}

void BaccaratState::ResetForNewGame() {
    curPlayer_ = -1;
    lineToSpeak = playerToSpeak = -1;
    if (table_.HasDisplay()) table_.HideGameResult();
    PossiblyShuffleDeck();
    for (auto& bet : bets_) {
        if (!bet) continue;
        bet->ClearAllBets();
        bet->HideHandResult();
    }
    for (int& up : faceUp_) up = 1;
    for (auto& row : cards_)
        for (CardValue& c : row) c = kNoCard;
    for (int s = 0; s < kBaccaratSeats; ++s) {
        if (CasinoPlayer* p = GetPlayer(s)) p->bHasBet = p->bSitsOut = p->bFinishedThisGame = 0;
        endedLosingStreak_[s] = 0;
    }
}

// ---- Hands ----------------------------------------------------------------------------------

void BaccaratState::AddCard(int hand, CardValue card) {
    if (!OSAssert(ValidHand(hand))) return;
    for (CardValue& slot : cards_[hand]) {
        if (slot != kNoCard) continue;
        slot = card;
        table_.PlayCardSound();
        ++cardsDealt_;
        return;
    }
    OSAssert(false);
}

void BaccaratState::SetPlayerCard(int hand, int index, CardValue card) {
    if (ValidHand(hand) && index >= 0 && index < kBaccaratHandCards) cards_[hand][index] = card;
}

CardValue BaccaratState::GetPlayerCard(int hand, int index) const {
    return (ValidHand(hand) && index >= 0 && index < kBaccaratHandCards) ? cards_[hand][index] : kNoCard;
}

int BaccaratState::GetNumCardsPlayerHasInHand(int hand) const {
    if (!ValidHand(hand)) return 0;
    int n = 0;
    for (CardValue c : cards_[hand]) n += c != kNoCard;
    return n;
}

bool BaccaratState::IsFaceUp(int hand) const { return hand >= 0 && hand < kBaccaratHandRows && faceUp_[hand]; }

bool BaccaratState::IsTimeToDeal() const {
    return GetNumCardsPlayerHasInHand(kBaccaratPlayerHand) == 0 && GetNumCardsPlayerHasInHand(kBaccaratBankerHand) == 0;
}

int BaccaratState::GetHandValue(int hand) const {
    if (!ValidHand(hand)) return 0;
    int sum = 0;
    for (CardValue c : cards_[hand]) sum += BaccaratCardValue(c);
    return sum % 10;
}

int BaccaratState::GetThirdCardValue(int hand) const {
    if (GetNumCardsPlayerHasInHand(hand) < 3) return -1;
    return BaccaratCardValue(cards_[hand][2]);
}

bool BaccaratState::HasNatural(int hand) const {
    return GetNumCardsPlayerHasInHand(hand) == 2 && GetHandValue(hand) >= 8;
}

bool BaccaratState::PlayerValueBetween(int low, int high) const {
    const int v = GetPlayerHandValue();
    return v >= low && v <= high;
}

bool BaccaratState::ShouldPlayerGetAnotherCard() const {
    if (GetBankerHandValue() >= 8) return false;
    return GetPlayerHandValue() <= 5;
}

bool BaccaratState::ShouldBankerGetAnotherCard() const {
    const int banker = GetBankerHandValue();
    if (PlayerHasNatural() || banker >= 8) return false;
    // The player stood on two cards.
    if (GetNumCardsPlayerHasInHand(kBaccaratPlayerHand) < 3) return banker <= 5;
    const int third = GetThirdCardValue(kBaccaratPlayerHand);
    switch (banker) {
        case 0:
        case 1:
        case 2: return true;
        case 3: return third != 8;
        case 4: return third >= 2 && third <= 7;
        case 5: return third >= 4 && third <= 7;
        case 6: return third == 6 || third == 7;
        default: return false;
    }
}

bool BaccaratState::AllCardsOut() const {
    const int player = GetNumCardsPlayerHasInHand(kBaccaratPlayerHand);
    const int banker = GetNumCardsPlayerHasInHand(kBaccaratBankerHand);
    if (player < 2 || banker < 2) return false;
    // The banker's draw waits on the player's third card.
    if (player == 2 && ShouldPlayerGetAnotherCard()) return false;
    return banker == 3 || !ShouldBankerGetAnotherCard();
}

void BaccaratState::DebugHands(int round) const {
    DebugString("Round: %d\n", round);
    DebugString("Player has: %d\n", GetPlayerHandValue());
    DebugString("Banker has: %d\n", GetBankerHandValue());
    DebugString("---------------------\n");
}

// ---- Seats -------------------------------------------------------------------------------------

CasinoPlayer* BaccaratState::GetPlayer(int seat) const {
    // Seat 4 is the banker's hand's place: the score cards look there for a human.
    return (seat >= 0 && seat <= kBaccaratSeats) ? TheCasinoSeam().GetPlayer(seat) : nullptr;
}

void BaccaratState::SetCurPlayerIndex(int index, bool enableChips) {
    curPlayer_ = index;
    table_.HighlightPlaque(index != -1, index, enableChips && index != -1);
}

int BaccaratState::GetNextPlayerToBet() const {
    for (int s : kBaccaratBetOrder) {
        const CasinoPlayer* p = GetPlayer(s);
        if (BaccaratSeatOccupied(p) && !p->bHasBet && !p->bSitsOut) return s;
    }
    return -1;
}

int BaccaratState::GetNextPlayerToResolveBetsFor() const {
    for (int s : kBaccaratResolveOrder) {
        const CasinoPlayer* p = GetPlayer(s);
        if (BaccaratSeatOccupied(p) && !p->bSitsOut && !p->bFinishedThisGame) return s;
    }
    return -1;
}

bool BaccaratState::PreGame() const {
    for (int s = 0; s < kBaccaratSeats; ++s) {
        const CasinoPlayer* p = GetPlayer(s);
        if (BaccaratSeatOccupied(p) && !p->bSitsOut && !p->bHasBet) return true;
    }
    return false;
}

bool BaccaratState::AIPlayerAtTable() const {
    for (int s = 0; s < kBaccaratSeats; ++s)
        if (BaccaratComputerSeat(GetPlayer(s))) return true;
    return false;
}

int BaccaratState::GetRandomAIPlayerIndex() const {
    std::vector<int> seats;
    for (int s = 0; s < kBaccaratSeats; ++s)
        if (BaccaratComputerSeat(GetPlayer(s))) seats.push_back(s);
    if (seats.empty()) return -1;
    return seats[static_cast<size_t>(random(static_cast<int>(seats.size())))];
}

int BaccaratState::GetHumanIndex() const {
    for (int s = 0; s <= kBaccaratSeats; ++s) {
        const CasinoPlayer* p = GetPlayer(s);
        if (p && p->IsHuman()) return s;
    }
    return 0;
}

bool BaccaratState::OnlyOneHumanPlaying() const {
    int humans = 0;
    for (int s = 0; s < kBaccaratSeats; ++s) {
        const CasinoPlayer* p = GetPlayer(s);
        humans += p && p->IsHuman();
    }
    return humans == 1;
}
