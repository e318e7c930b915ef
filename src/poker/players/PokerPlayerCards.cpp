// The seat's cards: their order and layout on the table, and the logical
// poker cards and hands the decisions, tags and showdown work on.

#include <algorithm>

#include "poker/PokerAssert.h"
#include "poker/ai/core/PokerTableView.h"
#include "poker/players/PokerDisplayCard.h"
#include "poker/players/PokerPlayer.h"

namespace {

constexpr int kRanksPerSuit = 13;
// Rank indexes of the cards that play wild.
constexpr int kThreeIndex = 2;
constexpr int kNineIndex = 8;
constexpr int kQueenOfSpades = 11;
// A wild card sorts above every natural card.
constexpr int kWildSortBonus = 100;
// Lowball orders its hands lowest first.
constexpr int kLowballRules = 6;
constexpr int kHomeLowballRules = 13;
// Wild-card rules: threes and nines; the queen of spades.
constexpr int kBaseballWild = 1;
constexpr int kBitchWild = 2;
// Laid-out cards step 13 pixels, to the right of the anchor for the seats
// on the left of the table and the widow, to the left for seats 2 to 5.
constexpr int kCardStep = 13;
// The board's cards lie wider apart: each shows its whole corner, a "10"
// too; the row starts clear of the left-hand seat's tag box.
constexpr int kBoardStep = 17;
constexpr int kBoardShiftX = 3;
constexpr int kLeftHandOffsetX = 73;
constexpr int kRightHandOffsetX = -98;
constexpr int kCardOffsetY = 8;
constexpr int kSecondRowShiftX = 26;
constexpr int kSecondRowOffsetY = -10;
// A stud hand lies in two rows so that the corner of every card, rank and
// suit, shows at any size up to seven cards: its first four cards in the
// back row, the others 40 pixels lower in front of them, each row stepping
// 17 pixels (the width of a "10" corner). The rows' places, by seat, keep
// every corner clear of the plates and tag boxes, the tutorial's tab, the
// felt where the pot's chips land and the pot's words, and every card off
// the faces.
constexpr int kStudRowCards = 4;
constexpr int kStudStep = 17;
struct StudRows {
    int backX, backY, frontX, frontY;
};
constexpr StudRows kStudRows[] = {
    {116, 0, 116, 40},    {320, 37, 320, 77},   {449, 37, 449, 77},   {449, 169, 440, 209},
    {449, 309, 423, 349}, {239, 319, 234, 359}, {116, 304, 116, 344}, {116, 166, 116, 206},
};
// Baseball's extra cards, one for each four shown (so at most four), by
// seat: they carry the rows on (or start a third) where the felt beside the
// hand is free, each drawn over the cards before it, and else tuck in left
// of a row, under the hand's cards with their corners showing, so that none
// lies over a face or under a plate.
// Over the hand they lie above its cards, dealt (landing at 100 plus the
// hand's size) or shown; under it, below them.
constexpr int kOverHand = 107;
constexpr int kUnderHand = 80;
struct StudExtra {
    int x, y, priority;
};
constexpr StudExtra kStudExtras[8][4] = {
    {{167, 40, kOverHand + 1}, {184, 0, kOverHand + 2}, {184, 40, kOverHand + 3}, {116, 80, kOverHand + 4}},
    {{371, 77, kOverHand + 1}, {388, 37, kOverHand + 2}, {388, 77, kOverHand + 3}, {303, 37, kUnderHand}},
    {{432, 77, kUnderHand}, {432, 37, kUnderHand - 1}, {415, 77, kUnderHand - 2}, {415, 37, kUnderHand - 3}},
    {{491, 209, kOverHand + 1}, {432, 169, kUnderHand}, {415, 169, kUnderHand - 1}, {398, 169, kUnderHand - 2}},
    {{474, 349, kOverHand + 1}, {432, 309, kUnderHand}, {415, 309, kUnderHand - 1}, {398, 309, kUnderHand - 2}},
    {{285, 359, kOverHand + 1}, {222, 319, kUnderHand - 5}, {217, 359, kUnderHand}, {200, 319, kUnderHand - 6}},
    {{167, 344, kOverHand + 1}, {99, 309, kUnderHand}, {184, 304, kOverHand + 2}, {184, 344, kOverHand + 3}},
    {{167, 206, kOverHand + 1}, {99, 169, kUnderHand}, {184, 169, kOverHand + 2}, {184, 209, kOverHand + 3}},
};
constexpr int kStudExtraSlots = 4;
constexpr int kFaceUpPriority = 90;
constexpr int kRaisedPriority = 104;
constexpr int kLoweredPriority = 13;

// Suits of the face's blocks: spades, clubs, diamonds, hearts.
constexpr PokerCardSuit kBlockSuits[] = {PokerCard::SpadesSuit, PokerCard::ClubsSuit, PokerCard::DiamondsSuit,
                                         PokerCard::HeartsSuit};

Card* CardAt(zebList* list, int i) { return list ? static_cast<Card*>(list->At(i)) : nullptr; }

bool ValidFace(Card* card) {
    return PokerCheck(card, "card") &&
           PokerCheck(card->GetValue() >= 0 && card->GetValue() < kPokerCardFaces, "nValue >= 0 && nValue < 52");
}

int RankIndex(Card* card) { return card->GetValue() % kRanksPerSuit; }

// A card whose face is out of the deck joins no hand.
void AddCardIfAny(PokerHand& hand, PokerCard card) {
    if (card.GetByte() != PokerCard::EmptyByte) hand.AddCard(card);
}

}  // namespace

char TranslateCardValue(const PokerCardValue& value) {
    static const char kNames[] = "xA23456789TJQKA";
    return value.ucValue < sizeof kNames - 1 ? kNames[value.ucValue] : '?';
}

// ---- Lists -------------------------------------------------------------------------------------

void PokerPlayer::EmptyHand() {
    if (hand_) hand_->Release();
    if (handSecondRow_) handSecondRow_->Release();
}

void PokerPlayer::HideAllCardsInHand() {
    if (seat_ != -1) UnmarkAllCardsInHand();
    for (zebList* list : {hand_.get(), handSecondRow_.get()}) {
        if (!list) continue;
        for (int i = 0; i < list->Size(); ++i)
            if (Card* card = CardAt(list, i))
                if (CardView* view = card->GetView()) view->Hide();
    }
}

// ---- Order and layout ----------------------------------------------------------------------------

int PokerPlayer::SortKey(Card* card) {
    int key = card->GetSortRank();
    const int wild = table_.GetWildCardRules();
    if ((wild == kBaseballWild && ConvertToLogicalBaseballCard(card).IsWild()) ||
        (wild == kBitchWild && ConvertToLogicalBitchWildCard(card).IsWild()))
        key += kWildSortBonus;
    return key;
}

void PokerPlayer::SortHand() {
    if (!hand_) return;
    const int rules = table_.GetGameRules();
    const bool lowestFirst = rules == kLowballRules || rules == kHomeLowballRules;
    const int size = hand_->Size();
    // Each pass brings a card that should come first to the front; equal
    // keys never move.
    for (int pass = 0; pass < size; ++pass) {
        for (int j = 0; j + 1 < size; ++j) {
            Card* a = CardAt(hand_.get(), j);
            Card* b = CardAt(hand_.get(), j + 1);
            if (!a || !b) continue;
            const int ka = SortKey(a), kb = SortKey(b);
            if (lowestFirst ? ka > kb : ka < kb) {
                hand_->RemoveAt(j + 1);
                hand_->AddToFront(b);
            }
        }
    }
}

void PokerPlayer::LayOutCard(Card* card, int i, int size) {
    CardView* view = card->GetView();
    if (!view || seat_ < -1 || seat_ > 7) return;
    view->Posn(CardPlaceX(size - i, false), CardPlaceY(size - i, false));
}

bool PokerPlayer::StudLayout() const { return seat_ >= 0 && seat_ <= 7 && table_.GetGameType() == 1; }

namespace {
const StudExtra& StudExtraPlace(int seat, int n) {
    return kStudExtras[seat][std::clamp(n, 1, kStudExtraSlots) - 1];
}
}  // namespace

int PokerPlayer::CardPlaceX(int n, bool secondRow) const {
    if (StudLayout()) {
        if (secondRow) return StudExtraPlace(seat_, n).x;
        const StudRows& rows = kStudRows[seat_];
        return n <= kStudRowCards ? rows.backX + kStudStep * (n - 1) : rows.frontX + kStudStep * (n - 1 - kStudRowCards);
    }
    const bool rightHand = seat_ >= 2 && seat_ <= 5;
    if (seat_ == -1) return anchorX_ + kLeftHandOffsetX + kCardStep + kBoardShiftX + kBoardStep * (n - 1);
    return anchorX_ + kCardStep * n + (rightHand ? kRightHandOffsetX : kLeftHandOffsetX) +
           (secondRow ? kSecondRowShiftX : 0);
}

void PokerPlayer::LayOutHand() {
    if (!hand_) return;
    const int size = hand_->Size();
    for (int i = 0; i < size; ++i)
        if (Card* card = CardAt(hand_.get(), i)) LayOutCard(card, i, size);
    LayOutSecondRow();
}

void PokerPlayer::LayOutSecondRow() {
    if (!handSecondRow_ || !StudLayout()) return;
    const int size = handSecondRow_->Size();
    for (int i = 0; i < size; ++i) {
        Card* card = CardAt(handSecondRow_.get(), i);
        CardView* view = card ? card->GetView() : nullptr;
        if (!view) continue;
        view->Posn(CardPlaceX(size - i, true), CardPlaceY(size - i, true));
        view->SetPri(SecondRowPriority(size - i));
    }
}

int PokerPlayer::SecondRowPriority(int n) const {
    return StudLayout() ? StudExtraPlace(seat_, n).priority : kOverHand + n;
}

int PokerPlayer::CardPlaceY(int n, bool secondRow) const {
    if (StudLayout()) {
        if (secondRow) return StudExtraPlace(seat_, n).y;
        return n <= kStudRowCards ? kStudRows[seat_].backY : kStudRows[seat_].frontY;
    }
    return anchorY_ + (secondRow ? kSecondRowOffsetY : kCardOffsetY);
}

void PokerPlayer::ShowHandFaceUp() {
    if (!hand_) return;
    const int size = hand_->Size();
    for (int i = size - 1; i >= 0; --i) {
        Card* card = CardAt(hand_.get(), i);
        if (!card) continue;
        LayOutCard(card, i, size);
        card->ShowFront();
        if (CardView* view = card->GetView()) view->SetPri(kFaceUpPriority + size - i);
    }
    LayOutSecondRow();
}

void PokerPlayer::SortAndShow() {
    SortHand();
    ShowHandFaceUp();
}

void PokerPlayer::RepositionCardsAfterDiscard(bool raised) {
    if (!hand_) return;
    const int size = hand_->Size();
    for (int i = size - 1; i >= 0; --i) {
        Card* card = CardAt(hand_.get(), i);
        if (!card) continue;
        LayOutCard(card, i, size);
        if (CardView* view = card->GetView()) {
            view->SetPri(raised ? kRaisedPriority - i : kLoweredPriority - i);
            view->Show();
        }
    }
}

// ---- Logical cards ---------------------------------------------------------------------------------

PokerCard PokerPlayer::ConvertToLogicalCard(Card* card) {
    // A face outside the deck converts to no card at all.
    if (!ValidFace(card)) return PokerCard();
    const int index = RankIndex(card);
    const PokerCardRank rank = index == 0 ? PokerCard::AceRank : PokerCardRank{static_cast<uint8_t>(index - 1)};
    return PokerCard(rank, kBlockSuits[card->GetValue() / kRanksPerSuit]);
}

PokerCard PokerPlayer::ConvertToLogicalBaseballCard(Card* card) {
    if (!ValidFace(card)) return PokerCard();
    const int index = RankIndex(card);
    if (index == kThreeIndex || index == kNineIndex) return PokerCard::FromByte(PokerCard::WildByte);
    return ConvertToLogicalCard(card);
}

PokerCard PokerPlayer::ConvertToLogicalBitchWildCard(Card* card) {
    if (!ValidFace(card)) return PokerCard();
    if (card->GetValue() == kQueenOfSpades) return PokerCard::FromByte(PokerCard::WildByte);
    return ConvertToLogicalCard(card);
}

// ---- Logical hands ------------------------------------------------------------------------------------

PokerHand PokerPlayer::ConvertList(zebList* list, PokerCard (PokerPlayer::*convert)(Card*)) {
    PokerHand out;
    if (!list) return out;
    for (int i = 0; i < list->Size(); ++i) AddCardIfAny(out, (this->*convert)(CardAt(list, i)));
    return out;
}

PokerHand PokerPlayer::GetLogicalHand() { return ConvertList(hand_.get(), &PokerPlayer::ConvertToLogicalCard); }

PokerHand PokerPlayer::GetLogicalBitchWildHand() {
    return ConvertList(hand_.get(), &PokerPlayer::ConvertToLogicalBitchWildCard);
}

PokerHand PokerPlayer::GetLogicalBaseballHand() {
    PokerHand out = ConvertList(hand_.get(), &PokerPlayer::ConvertToLogicalBaseballCard);
    out += ConvertList(handSecondRow_.get(), &PokerPlayer::ConvertToLogicalBaseballCard);
    return out;
}

PokerHand PokerPlayer::GetLogicalCrissCrossWidow(bool line, short shCardsToUse) {
    PokerHand out;
    if (!hand_) return out;
    PokerCheck(hand_->Size() == 5, "hand->Size() == 5");
    PokerCheck(shCardsToUse >= 0, "shCardsToUse >= 0");
    PokerCheck(shCardsToUse <= 5, "shCardsToUse <= 5");
    // The board turns from its last card to its first; the two lines share
    // the first, the centre.
    static const int kHorizontal[] = {0, 1, 3};
    static const int kVertical[] = {0, 2, 4};
    for (int index : line ? kHorizontal : kVertical) {
        Card* card = CardAt(hand_.get(), index);
        if (card && shCardsToUse >= 5 - index) AddCardIfAny(out, ConvertToLogicalCard(card));
    }
    return out;
}

PokerHand PokerPlayer::GetLogicalPartialCincinnatiWidow(short shCardsToUse) {
    PokerHand out;
    if (!hand_) return out;
    PokerCheck(hand_->Size() == 4, "hand->Size() == 4");
    PokerCheck(shCardsToUse >= 0, "shCardsToUse >= 0");
    PokerCheck(shCardsToUse <= 4, "shCardsToUse <= 4");
    // The board turns from its last card to its first.
    for (int index = 0; index < 4; ++index) {
        Card* card = CardAt(hand_.get(), index);
        if (card && shCardsToUse >= 4 - index) AddCardIfAny(out, ConvertToLogicalCard(card));
    }
    return out;
}

Card* PokerPlayer::CardAtDealPosition(zebList* list, int position) {
    if (!list) return nullptr;
    const int index = list->Size() - 1 - position;
    if (!PokerCheck(index >= 0, "(nAdjust-nIndex)>=0") ||
        !PokerCheck(index < list->Size(), "(nAdjust-nIndex)<hand->Size()"))
        return nullptr;
    return CardAt(list, index);
}

namespace {
// Deal positions 0 to 5 of a stud hand: the hole cards before the first up
// card (one in five-card stud, two in the seven-card games), then up cards
// to position 5, then the last card down again.
constexpr int kFiveCardStudGame = 2;
constexpr int kLastUpPosition = 5;
}  // namespace

int PokerPlayer::FirstUpPosition() {
    PokerCheck(table_.GetGameType() == PokerGameRuleSet::STUDPOKER, "pokerGame->GetGameType() == STUDPOKER");
    return table_.GetGameNumber() == kFiveCardStudGame ? 1 : 2;
}

PokerHand PokerPlayer::GetLogicalStudHandShowing() {
    PokerHand out;
    const int firstUp = FirstUpPosition();
    if (!hand_) return out;
    for (int position = firstUp; position <= kLastUpPosition && position < hand_->Size(); ++position)
        if (Card* card = CardAtDealPosition(hand_.get(), position)) AddCardIfAny(out, ConvertToLogicalCard(card));
    return out;
}

PokerHand PokerPlayer::GetLogicalStudHandHoleCards() {
    PokerHand out;
    const int firstUp = FirstUpPosition();
    if (!hand_) return out;
    for (int position = 0; position < hand_->Size(); ++position) {
        if (position >= firstUp && position <= kLastUpPosition) continue;
        if (Card* card = CardAtDealPosition(hand_.get(), position)) AddCardIfAny(out, ConvertToLogicalCard(card));
    }
    return out;
}

PokerHand PokerPlayer::GetLogicalBaseballHandShowing() {
    PokerHand out;
    const int firstUp = FirstUpPosition();
    if (!hand_ || !handSecondRow_) return out;
    for (int position = firstUp; position <= kLastUpPosition && position < hand_->Size(); ++position)
        if (Card* card = CardAtDealPosition(hand_.get(), position)) AddCardIfAny(out, ConvertToLogicalBaseballCard(card));
    for (int position = 0; position < handSecondRow_->Size(); ++position)
        if (Card* card = CardAtDealPosition(handSecondRow_.get(), position))
            AddCardIfAny(out, ConvertToLogicalBaseballCard(card));
    return out;
}
