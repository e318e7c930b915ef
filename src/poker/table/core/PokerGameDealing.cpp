// Dealing: the deck's deal position, the discard pile the draw games deal
// from once the deck runs out, starting a hand's deal script and flying
// each card from the dealer to its seat.

#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebScript.h"
#include "engine/core/zebView.h"
#include "poker/PokerAssert.h"
#include "poker/players/PokerDisplayCard.h"
#include "poker/table/core/PokerCardMotion.h"
#include "poker/table/core/PokerDeck.h"
#include "poker/table/core/PokerDeckSetting.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/core/PokerHandEvents.h"
#include "poker/table/core/PokerTableFactory.h"
#include "shell/Shell.h"

// Named, not anonymous: the library is compiled several files to a unit.
namespace dealing {

constexpr int kDealSound = 100002;
constexpr int kCrissCrossDealSound = 903;
constexpr int kPileShuffleSound = 913;
constexpr int kDealSoundPriority = 5;

// A dealt card lies above the hand's earlier ones.
constexpr int kHandPriorityBase = 100;
// Card speed above this flies in steps of one tick; at or below, in one jump.
constexpr int kSmoothFlightSpeed = 3;
constexpr int kShellCardSpeed = 4;

// Criss-cross board: top, left, bottom, right, centre, in dealing order.
struct CrossPlace {
    int dx, dy, priority;
};
constexpr CrossPlace kCrossPlaces[] = {{99, -21, 100}, {86, 1, 101}, {99, 23, 104}, {112, 1, 103}, {99, 1, 102}};
constexpr int kCrossCards = 5;

// Rule codes the stud deal script passes, and the faces they ask about.
constexpr int kRuleThreesAndFours = 1;
constexpr int kRuleQueenOfSpades = 2;
constexpr int kThreeIndex = 2;
constexpr int kFourIndex = 3;
constexpr int kQueenOfSpadesFace = 11;
constexpr int kRanksPerSuit = 13;

// Both take the shell from their caller: each card dealt asks for both, and
// finding the shell is a cast through its class tree.
void PlayDealingSound(Shell* shell, int sound) {
    if (shell) shell->PlayASound(sound, nullptr, false, kDealSoundPriority, 1, 1.0f, 0.5f, nullptr);
}

int CardSpeed(Shell* shell) { return shell ? shell->GetSpeed(kShellCardSpeed) : 0; }

int RuleCodeResult(int ruleCode, int face) {
    const int rank = face % kRanksPerSuit;
    if (ruleCode == kRuleThreesAndFours) {
        if (rank == kThreeIndex) return PokerGame::DEALT_A_THREE;
        if (rank == kFourIndex) return PokerGame::DEALT_A_FOUR;
    }
    if (ruleCode == kRuleQueenOfSpades && face == kQueenOfSpadesFace) return PokerGame::DEALT_QUEEN_OF_SPADES;
    return PokerGame::DEALT;
}

}  // namespace dealing

bool PokerGame::Deal() {
    const int family = rules_.GetGameType(masterGameNumber_);
    if (!PokerCheck(family == kPokerDrawFamily || family == kPokerStudFamily || family == kPokerHoldemFamily,
                    "nGameType == DRAW || nGameType == STUD || nGameType == HOLDEM"))
        return false;
    zebScript* roomScript = epoProductRoom ? epoProductRoom->GetScript() : nullptr;
    if (!PokerCheck(roomScript != nullptr, "roomScript")) return false;
    // A family the play code does not offer yet has no script: nothing is dealt.
    zebScript* dealScript = ThePokerTableFactory().MakeDealScript(*this, family);
    if (!dealScript) return false;
    if (dealPanel_) dealPanel_->Hide();
    roomScript->SetScript(dealScript);
    return true;
}

void PokerGame::ShuffleDeck() {
    if (!PokerCheck(deck_ != nullptr, "deck")) return;
    // Every card is back in the deck as a hand starts: from the new-deck
    // order, with the aces sorting as the game now played wants them.
    deck_->Reset(rules_.GetGameRules());
    if (stackedDeck_.empty()) {
        deck_->Shuffle();
        // A walk's cards from Casino.ini go on top of the shuffle.
        std::vector<int> shuffled;
        for (int i = 0; i < deck_->Size(); ++i) shuffled.push_back(deck_->GetCardAt(i)->GetValue());
        const std::vector<int> order = PokerDeckOrderFromSettings(shuffled);
        if (!order.empty()) deck_->Arrange(order);
    } else {
        deck_->Arrange(stackedDeck_);
    }
    stackedDeck_.clear();
    ResetCardCounter();
}

void PokerGame::StackNextDeck(const std::vector<int>& faces) {
    // Checked now, on a scratch deck, so a bad order is reported where it was given.
    Deck check(0);
    stackedDeck_ = check.Arrange(faces) ? faces : std::vector<int>{};
}

Card* PokerGame::TakeNextCard(bool* fromDeck) {
    if (deck_ && cardCounter_ < deck_->Size()) {
        *fromDeck = true;
        return deck_->GetCardAt(cardCounter_);
    }
    *fromDeck = false;
    if (!discardPile_ || discardPileCounter_ >= discardPile_->Size()) return nullptr;
    // Cards thrown since the pile's last shuffle would come back in the
    // order they were thrown: a seat could draw its own discards again.
    if (discardPileCounter_ >= discardPileSizeAtShuffle_) ShuffleDiscardPile();
    return static_cast<Card*>(discardPile_->At(discardPileCounter_));
}

void PokerGame::AdvanceAfterDeal(bool fromDeck) {
    if (fromDeck) {
        if (++cardCounter_ == deck_->Size()) ShuffleDiscardPile();
    } else if (++discardPileCounter_ == discardPileSizeAtShuffle_) {
        ShuffleDiscardPile();
    }
}

void PokerGame::LaunchCard(Card* card, zebScript* cue, int x, int y, int priority, int ticksPerStep) {
    CardView* view = card->GetView();
    if (!view) return;
    PokerPlayer* dealer = SeatOrNull(dealerSeat_);
    if (!dealer) dealer = theWidow_.get();
    if (dealer) view->Posn(dealer->GetAnchorX(), dealer->GetAnchorY());
    view->moveSpeed = ticksPerStep;
    // Straight to the flying priority: every change re-sorts the plane's cast.
    auto* motion = new CardMotion(cue, priority);
    motion->SetTarget(x, y);
    view->SetMotion(motion);
}

int PokerGame::DealTo(PokerPlayer* player, int numCards, bool faceUp, zebScript* cue,
                      [[maybe_unused]] bool backFlag, int ruleCode, bool secondRow) {
    PokerCheck(numCards == 1, "numCards == 1");
    if (!PokerCheck(player != nullptr, "dealToPlayer")) return DECK_USED_UP;
    const bool deckUsedUp = !deck_ || cardCounter_ >= deck_->Size();
    if (deckUsedUp && rules_.GetGameType(masterGameNumber_) == kPokerStudFamily) return DECK_USED_UP;
    bool fromDeck = false;
    Card* card = TakeNextCard(&fromDeck);
    // Deck and pile both used up: no card to deal, and no sound of one.
    if (!PokerCheck(card != nullptr, "nDiscardPileCounter < discardPile->Size()")) return DECK_USED_UP;

    Shell* shell = TheShell();
    dealing::PlayDealingSound(shell, dealing::kDealSound);
    zebList* list = secondRow ? player->GetHandSecondRow() : player->GetHand();
    if (!PokerCheck(list != nullptr, "hand")) return DECK_USED_UP;
    list->AddToFront(card);

    const int x = player->CardPlaceX(list->Size(), secondRow);
    const int y = player->CardPlaceY(list->Size(), secondRow);
    card->InitCardView();
    // The back's own priority (backFlag) would last only until the flight
    // takes off: the card lands at the hand's priority either way.
    card->ShowFaceAt(secondRow || faceUp, CardMotion::kFlyingPriority);
    zebList* hand = player->GetHand();
    const int priority = secondRow && player->StudLayout() ? player->SecondRowPriority(list->Size())
                                                           : dealing::kHandPriorityBase + (hand ? hand->Size() : 0);
    LaunchCard(card, cue, x, y, priority, dealing::CardSpeed(shell) > dealing::kSmoothFlightSpeed ? 1 : 0);

    AdvanceAfterDeal(fromDeck);
    return dealing::RuleCodeResult(ruleCode, card->GetValue());
}

void PokerGame::DealToCrissCrossBoard(PokerPlayer* board, zebScript* cue) {
    if (!PokerCheck(board != nullptr, "dealToPlayer")) return;
    PokerCheck(board->GetSeatNumber() == -1, "dealToPlayer->GetSeatNumber() == -1");
    zebList* hand = board->GetHand();
    if (!PokerCheck(hand != nullptr && hand->Size() < dealing::kCrossCards, "nCurrentHandSize < 5")) return;
    bool fromDeck = false;
    Card* card = TakeNextCard(&fromDeck);
    if (!PokerCheck(card != nullptr, "nDiscardPileCounter < discardPile->Size()")) return;

    Shell* shell = TheShell();
    dealing::PlayDealingSound(shell, dealing::kCrissCrossDealSound);
    hand->AddToFront(card);
    const dealing::CrossPlace& place = dealing::kCrossPlaces[hand->Size() - 1];
    card->InitCardView();
    card->ShowFaceAt(false, CardMotion::kFlyingPriority);
    LaunchCard(card, cue, board->GetAnchorX() + place.dx, board->GetAnchorY() + place.dy, place.priority,
               dealing::CardSpeed(shell));
    AdvanceAfterDeal(fromDeck);
}

void PokerGame::ShuffleDiscardPile() {
    dealing::PlayDealingSound(TheShell(), dealing::kPileShuffleSound);
    if (!PokerCheck(discardPile_ != nullptr, "discardPile")) return;
    // Only the part not dealt yet: cards dealt again from the pile stay put.
    const int first = discardPileCounter_;
    const int count = discardPile_->Size() - first;
    if (count > 1) {
        std::vector<zebObject*> undealt(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) undealt[static_cast<size_t>(i)] = discardPile_->At(first + i);
        ::Shuffle(undealt.data(), count, sizeof(undealt[0]));
        for (int i = 0; i < count; ++i) discardPile_->Set(first + i, undealt[static_cast<size_t>(i)]);
    }
    discardPileSizeAtShuffle_ = discardPile_->Size();
    PokerHandTellReshuffle(discardPile_->Size());
}

void PokerGame::EmptyDiscardPile() {
    // The deck owns the cards: the pile only forgets them.
    if (discardPile_) discardPile_->Release();
    discardPileCounter_ = 0;
    discardPileSizeAtShuffle_ = 0;
}
