#pragma once
// A stud table as the player sees it: each seat's and the dealer's cards,
// a bet circle per bet index with its chip stack and result marker, the
// hand labels, the dealer's voice and hands, the deck, and the action
// dialog while the human decides. It keeps no game state: every picture
// comes from the StudState, and whoever changes the state calls Show().

#include <cstdint>
#include <memory>
#include <string>

#include "cards/Card.h"
#include "casino/table/BetAreaDisplay.h"
#include "casino/table/CasinoDealer.h"
#include "engine/controls/zebDialog.h"
#include "engine/core/zebObject.h"
#include "engine/core/zebScript.h"
#include "engine/core/zebView.h"
#include "games/studtable/display/StudLayout.h"

class StudState;
class StudGame;
class StudDisplay;
class zebText;

// One seat's (or the dealer's) card views.
class StudPlayerDisplay : public zebObject {
public:
    StudPlayerDisplay(StudDisplay& display, int seat);
    ~StudPlayerDisplay() override;

    void Init();
    // The seat's character, plaque and cards (see StudDisplay::Show).
    void Show();
    // Null past the hand or when the plane has deleted it.
    zebView* GetCardView(int i);

private:
    StudDisplay& display_;
    int32_t seat_;
    zebView* cards_[kStudMaxCards] = {};
    std::unique_ptr<zebWatch> cardWatches_[kStudMaxCards];
};

// One bet circle: transparent over the table picture, it takes the clicks
// and carries the chip stack, placed up to two pixels off as by hand.
class StudBetArea : public BetAreaDisplay {
public:
    StudBetArea(const StudLayout& layout, int index);

    int GetChipView() override;
    int GetBetX(int seat, int spot) override;
    int GetBetY(int seat, int spot) override;
    int GetBetTextX(int seat, int spot) override;
    int GetBetTextY(int seat, int spot) override;
    int GetBetXNoRandom(int seat, int spot) const;
    int GetBetYNoRandom(int seat, int spot) const;
    int Index() const { return index_; }

private:
    const StudLayout& layout_;
    int32_t index_;
};

// The dealer's voice, and the rest/ready animation of the dealer's hands.
class StudDealerDisplay : public CasinoDealer {
public:
    explicit StudDealerDisplay(StudDisplay& display) : display_(display) {}
    // Both hands from rest to ready; the right hand's end cues `script`.
    void RestToReady(zebScript* script);
    void ReadyToRest(zebScript* script);

private:
    StudDisplay& display_;
};

class StudDisplay : public zebObject {
public:
    StudDisplay(StudState& state, StudGame& game, const StudLayout& layout);
    ~StudDisplay() override;

    // Sets the game name and background, disables the decision items, and
    // builds the seats, labels, bet areas, markers, dealer, hands and deck.
    virtual void Init();
    // Menu items, result markers, seats, tournament chip stacks, labels,
    // tournament status.
    virtual void Show();
    void UpdateMenuItems();
    void ShowCard(int seat, int i);
    // The seat's spot-0 stack of that bet's circle; nothing for the dealer.
    void ShowBet(int seat, int bet);
    int GetCardX(int seat, int i) const;
    int GetCardY(int seat) const;
    int GetCardView(int seat) const;
    // 53 face down; 13 * g + r - 1 face up (g: spades 0, clubs 1, diamonds
    // 2, hearts 3; an ace is 13 * g).
    int GetCardCel(int seat, CardValue card) const;
    // The card's face whichever way its hand lies.
    int GetFaceCel(CardValue card) const;
    // Marker cel of a bet result: 1 lost, 3 push, 0 won (anything else won).
    int GetBetResultCel(int result) const;

    // ---- Action dialog ----------------------------------------------------------------------------
    // Redraws, shows the dialog (made on first use), enables the items.
    void ShowActionDialog();
    // Disables the items and deletes the dialog.
    void DeleteActionDialog();
    // Null while none is shown.
    class StudActionDialog* GetActionDialog();
    // Tournament hand, finished-viewing dialog, or a new round in 50 ticks.
    void ShowContinueDialog();
    // The deal, a sub-script of the room script; a table whose dealer deals
    // in a way of its own gives its own script.
    virtual zebScript* MakeDealScript();

    // ---- Pieces, for the scripts, the room and tests -------------------------------------------------
    StudPlayerDisplay* GetPlayerDisplay(int seat);
    StudBetArea* GetBetArea(int index);
    zebView* GetResultMarker(int index);
    zebText* GetHandLabel(int seat);
    StudDealerDisplay* GetDealer();
    zebProp* GetLeftHand();
    zebProp* GetRightHand();
    zebProp* GetDeck();
    bool DealerHandsVisible();
    // The deck's card slides out with the deal sound; its end cues
    // `script` (at once without a deck). HideDeck puts it back.
    void SlideDeckCard(zebScript* script);
    void HideDeck();
    StudState& State() { return state_; }
    StudGame& Game() { return game_; }
    const StudLayout& Layout() const { return layout_; }

protected:
    // A hand's label; empty hides it. The shared rule: a folded player seat
    // reads the fold text; a face-up hand what the game says of it.
    virtual std::string HandLabel(int seat) = 0;
    // Pixels a card of a hand lies below its row (a card picked out of the
    // hand); 0 keeps every card in the row.
    virtual int CardRaise(int, int) { return 0; }
    // The card view i of a hand shows; a game that lays a hand out in
    // another order than it holds it picks the card here.
    virtual CardValue CardToShow(int seat, int i);

    StudState& state_;
    StudGame& game_;
    const StudLayout& layout_;

private:
    // Kept apart from the state, which may go first when the room ends.
    const StudTableSetup& spec_;
    StudPlayerDisplay* players_[kStudHands] = {};
    zebText* labels_[kStudHands] = {};
    StudBetArea* betAreas_[kStudMaxBets] = {};
    zebView* markers_[kStudMaxBets] = {};
    StudDealerDisplay* dealer_ = nullptr;
    zebProp* leftHand_ = nullptr;
    zebProp* rightHand_ = nullptr;
    zebProp* deck_ = nullptr;
    class StudActionDialog* actionDialog_ = nullptr;
    std::unique_ptr<zebWatch> watches_[64];
};
