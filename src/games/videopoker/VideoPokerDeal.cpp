/*
 * Deals, redraws and reveals a five-card hand. ShuffleVideoPokerDeck prepares the deck; DealFrom
 * then fills an empty hand, or replaces the unheld cards of a full one, and reports the changed
 * screen places as bits. The deal script asks its dealer which places still wait and shows one of
 * them per pass through state 1. Sorted cards, holds and screen places are separate arrays, tied
 * together by card value. Script and dealer can end in either order, so the one that goes first
 * has to notify the other, through DealScriptGone or Detach.
 */
#include "games/videopoker/VideoPokerDeal.h"

#include <cstdio>

#include "cards/LogicalDeck.h"
#include "engine/core/zebGlue.h"
#include "platform/app/Application.h"
#include "platform/base/DebugLog.h"
#include "platform/base/IniFile.h"

namespace {
constexpr char kStackPrefix[] = "VideoPoker";
constexpr int kStackTextSize = 256;

// The stacking key names a card twice: arranging it would deal a card the
// key did not ask for.
bool StackKeyNamesACardTwice(const char* text) {
    CardValue named[kVideoPokerCards] = {};
    for (int w = 0; w < kVideoPokerCards; ++w) {
        int rank = 0;
        int suit = 0;
        ParseCardDescription(text, w, rank, suit);
        // A word that yields no rank is skipped before the comparison, so two such words do not
        // count as a pair.
        if (rank == 0) continue;
        named[w] = MakeCard(rank, suit);
        for (int v = 0; v < w; ++v)
            if (named[v] == named[w]) return true;
    }
    return false;
}
}  // namespace

void VideoPokerDealtHand::Clear() {
    ClearHand(cards, kVideoPokerCards);
    ClearHand(held, kVideoPokerCards);
    ClearHand(places, kVideoPokerCards);
}

void VideoPokerDealtHand::AddCard(CardValue card) {
    const int size = GetHandSize();
    if (card == kNoCard || size >= kVideoPokerCards) return;
    int at = 0;
    // Adding a 7 to 3, 7, 7, 10 starts at index 4, steps past the 10 and stops at 3, behind both
    // sevens. A rank no higher than the first card skips the scan and goes to index 0.
    if (size > 0 && GetRank(card) > GetRank(cards[0])) {
        at = size;
        while (at > 0 && GetRank(cards[at - 1]) > GetRank(card)) --at;
    }
    // Moves from the end downwards, so no card is overwritten before it has been copied.
    for (int i = size; i > at; --i) cards[i] = cards[i - 1];
    cards[at] = card;
}

void VideoPokerDealtHand::RemoveCard(CardValue card) {
    if (card == kNoCard) return;
    for (int i = 0; i < kVideoPokerCards; ++i) {
        if (cards[i] != card) continue;
        // Keeps the empty slots at the end, which AddCard relies on when it uses the hand size as
        // the index of the first free slot. Holds and screen places stay as they were.
        for (int j = i; j + 1 < kVideoPokerCards; ++j) cards[j] = cards[j + 1];
        cards[kVideoPokerCards - 1] = kNoCard;
        return;
    }
}

int VideoPokerDealtHand::GetHandSize() const {
    int n = 0;
    for (CardValue c : cards) n += c != kNoCard;
    return n;
}

bool VideoPokerDealtHand::IsCardHeld(CardValue card) const { return GetHeldIndex(card) >= 0; }

int VideoPokerDealtHand::GetHeldIndex(CardValue card) const {
    if (card == kNoCard) return -1;
    for (int i = 0; i < kVideoPokerCards; ++i)
        if (held[i] == card) return i;
    return -1;
}

void VideoPokerDealtHand::HoldCard(CardValue card) {
    if (card == kNoCard || IsCardHeld(card)) return;
    for (CardValue& h : held) {
        if (h == kNoCard) {
            h = card;
            return;
        }
    }
}

void VideoPokerDealtHand::ToggleHold(CardValue card) {
    const int at = GetHeldIndex(card);
    if (at >= 0) {
        // Leaves a gap that the next hold fills: with A, B, C held, releasing B and holding D
        // gives A, D, C.
        held[at] = kNoCard;
        return;
    }
    for (CardValue c : cards)
        if (c == card && c != kNoCard) HoldCard(card);
}

void VideoPokerDealtHand::HoldAll() { CopyHand(held, cards, kVideoPokerCards); }

void VideoPokerDealtHand::DiscardAll() { ClearHand(held, kVideoPokerCards); }

int VideoPokerDealtHand::GetNumHeld() const {
    int n = 0;
    for (CardValue c : held) n += c != kNoCard;
    return n;
}

CardValue VideoPokerDealtHand::GetCardAtPlace(int place) const {
    return place >= 0 && place < kVideoPokerCards ? places[place] : kNoCard;
}

int VideoPokerDealtHand::GetPlaceOfCard(CardValue card) const {
    if (card == kNoCard) return -1;
    for (int p = 0; p < kVideoPokerCards; ++p)
        if (places[p] == card) return p;
    return -1;
}

void VideoPokerDealtHand::PlaceCard(CardValue card, int place) {
    if (place < 0 || place >= kVideoPokerCards || card == kNoCard) return;
    places[place] = card;
    AddCard(card);
}

unsigned VideoPokerDealtHand::DealFrom(LogicalDeck& deck) {
    CardValue old[kVideoPokerCards];
    // The loop walks this copy because RemoveCard and AddCard shift the live array under it.
    CopyHand(old, cards, kVideoPokerCards);
    const bool full = GetHandSize() == kVideoPokerCards;
    unsigned dealt = 0;
    for (int i = 0; i < kVideoPokerCards; ++i) {
        const CardValue c = old[i];
        if (c != kNoCard && IsCardHeld(c)) continue;
        // An empty slot is dealt to the place of the same index; a discard's sorted index says
        // nothing about the screen, so its place is looked up.
        const int place = c == kNoCard ? i : GetPlaceOfCard(c);
        if (place < 0) continue;
        // Must come before AddCard, which refuses a sixth card.
        if (full) RemoveCard(c);
        const CardValue fresh = deck.GetTopCard();
        AddCard(fresh);
        places[place] = fresh;
        // With the cards at places 1 and 3 held, the draw sets bits 0, 2 and 4 and returns 21.
        dealt |= 1u << place;
    }
    DiscardAll();
    return dealt;
}

void ShuffleVideoPokerDeck(LogicalDeck& deck, OSRandom* generator) {
    deck.Shuffle(true, generator);
    char text[kStackTextSize] = "";
    if (pApp && pApp->iniFile) {
        char key[64];
        std::snprintf(key, sizeof key, "%sHand%d", kStackPrefix, 0);
        pApp->iniFile->ReadString(key, "", text, kStackTextSize);
    }
    // Also the way out without an application or ini file: the deck stays as shuffled.
    if (text[0] == '\0') return;
    if (StackKeyNamesACardTwice(text)) {
        DebugString("VideoPokerHand0 names a card twice; the deck is left as shuffled\n");
        return;
    }
    deck.ArrangeCards(1, kVideoPokerCards, kStackPrefix, true);
}

VideoPokerDealScript::~VideoPokerDealScript() {
    // The pointer is already null after a finished deal or a Detach, so the dealer hears of an
    // early deletion only.
    if (dealer_) dealer_->DealScriptGone();
}

void VideoPokerDealScript::HandleStateChange() {
    if (!dealer_) return;
    VideoPokerDealer& dealer = *dealer_;
    switch (GetState()) {
        case 0:
            dealer.SetDealAnimating(true);
            place_ = 0;
            SetNextStateTicks(1, 0);
            break;
        case 1: {
            // Read again on each pass. If 21 stays reported, the passes show places 0, 2 and 4,
            // and the next one runs place_ up to 5 and finishes.
            const unsigned waiting = dealer.GetPlacesToReveal();
            while (place_ < kVideoPokerCards && !(waiting & (1u << place_))) ++place_;
            if (place_ < kVideoPokerCards) {
                dealer.RevealPlace(place_++);
                SetNextStateTicks(1, dealer.IsSkipRequested() ? 0 : dealer.GetDealDelayTicks());
                break;
            }
            // Finished: the machine forgets this script before anything it
            // calls could start another deal.
            dealer_ = nullptr;
            dealer.SetDealAnimating(false);
            dealer.FinishDeal();
            // If the client now runs another script, that one is left in place.
            auto* owner = dynamic_cast<zebScript*>(GetClient());
            // Dropping this script deletes it: nothing of it is touched after.
            if (owner && owner->GetScript() == this) owner->SetScript(nullptr);
            break;
        }
        default:
            break;
    }
}
