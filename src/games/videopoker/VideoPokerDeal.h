#pragma once
// The hand both video poker machines deal: five cards kept in ascending rank
// order (the order hand values are read in), the cards the player holds in
// the order they were held, and the card standing at each screen place, so a
// replacement appears where its discard stood while the hand re-sorts.

#include "cards/Card.h"
#include "engine/core/zebScript.h"

class LogicalDeck;
class OSRandom;

constexpr int kVideoPokerCards = 5;

class VideoPokerDealtHand {
public:
    // Hand, holds and places all empty.
    void Clear();
    // Ascending rank insertion; an equal rank goes after its equals, except
    // at the lowest rank, where it goes first. Nothing when the hand is full.
    void AddCard(CardValue card);
    // Closes the gap; nothing when the card is not in the hand.
    void RemoveCard(CardValue card);
    int GetHandSize() const;

    bool IsCardHeld(CardValue card) const;
    // The card's place among the holds; -1 when not held or 0.
    int GetHeldIndex(CardValue card) const;
    // Into the first empty hold place; nothing when all five are taken.
    void HoldCard(CardValue card);
    // A held card is released, any other card of the hand held.
    void ToggleHold(CardValue card);
    void HoldAll();
    void DiscardAll();
    int GetNumHeld() const;

    // Empty places get cards in place order (the deal); on a full hand every
    // card not held is replaced where it stands (the draw). The places that
    // got a new card are returned as bits 0 to 4; the holds are released.
    unsigned DealFrom(LogicalDeck& deck);

    const CardValue* Cards() const { return cards; }
    const CardValue* Held() const { return held; }
    CardValue GetCardAtPlace(int place) const;
    // The screen place of a card of the hand, -1 when none.
    int GetPlaceOfCard(CardValue card) const;
    // Puts a card at a screen place and into the hand (the preview deal).
    void PlaceCard(CardValue card, int place);

private:
    CardValue cards[kVideoPokerCards] = {};
    CardValue held[kVideoPokerCards] = {};
    CardValue places[kVideoPokerCards] = {};
};

// A whole-deck shuffle from the generator (the shared source when null),
// then the "VideoPokerHand0" key, when present, stacks the first five cards.
// A key naming a card twice is logged and left alone.
void ShuffleVideoPokerDeck(LogicalDeck& deck, OSRandom* generator);

// What the deal script needs of a machine.
class VideoPokerDealer {
public:
    virtual ~VideoPokerDealer() = default;
    // The places whose new cards wait to be shown (bits 0 to 4).
    virtual unsigned GetPlacesToReveal() const = 0;
    virtual void RevealPlace(int place) = 0;
    virtual void FinishDeal() = 0;
    // Ticks between two cards.
    virtual int GetDealDelayTicks() = 0;
    // A skip request shows the rest at once.
    virtual bool IsSkipRequested() { return false; }
    virtual void SetDealAnimating(bool) {}
    // The script was deleted before it finished (its owner replaced it).
    virtual void DealScriptGone() {}
};

// Shows the waiting cards one at a time, then finishes the deal, then
// drops itself from its owner.
class VideoPokerDealScript : public zebScript {
public:
    explicit VideoPokerDealScript(VideoPokerDealer& dealer) : dealer_(&dealer) {}
    ~VideoPokerDealScript() override;
    void HandleStateChange() override;
    // The machine goes away first: the script touches it no more.
    void Detach() { dealer_ = nullptr; }

private:
    VideoPokerDealer* dealer_;
    int place_ = 0;
};
