#pragma once
// What the single- and the multi-hand video poker machines share: a credit
// machine that bets 1 to 5 credits, deals five cards from a fresh shuffle,
// lets the player hold any of them, draws the rest and pays by the selected
// machine type's table. The machine type is the shell's machine word, read
// at every use.

#include <memory>

#include "cards/LogicalDeck.h"
#include "casino/money/CasinoMachineState.h"
#include "games/videopoker/VideoPokerAI.h"
#include "games/videopoker/VideoPokerDeal.h"
#include "games/videopoker/VideoPokerDisplay.h"

class OSRandom;

// Machine buttons, also reached through the room's menu items and keys.
enum VideoPokerButton : int {
    kVideoPokerBetMax = 0,
    kVideoPokerBetOne = 1,
    kVideoPokerDiscardAll = 2,
    kVideoPokerHoldAll = 3,
    kVideoPokerDealDraw = 4,
    kVideoPokerCashOut = 5,
    kVideoPokerInsertMoney = 6,
};

constexpr int kVideoPokerCashOutSound = 101000;
// A meter worth more than this many dollars after a hand is cashed out.
constexpr int64_t kVideoPokerForcedCashOutDollars = 100000000;

// Deal stages.
constexpr int kVideoPokerNoHand = 0;
constexpr int kVideoPokerChoosingHolds = 1;
constexpr int kVideoPokerDrawing = 2;

class VideoPokerStateBase : public CasinoMachineState, protected VideoPokerDealer {
public:
    ~VideoPokerStateBase() override;

    int GetMaxCreditsCanBetForThisMachine() override { return 5; }
    int GetMachineType();
    bool MachineUsesJokers();

    // Credits, bank and the machine's credits bet, compared in cents.
    virtual bool PlayerCanBet();
    virtual bool PlayerIsOutOfMoney();
    bool PlayerCanCashOut() const { return credits > 0; }
    bool PreGame() const { return creditsBet == 0; }

    // The hand, in ascending rank order, and the holds in the order held.
    const CardValue* GetHandCards() const { return hand.Cards(); }
    const CardValue* GetHeldCards() const { return hand.Held(); }
    CardValue GetCardAtPlace(int place) const { return hand.GetCardAtPlace(place); }
    bool IsCardHeld(CardValue card) const { return hand.IsCardHeld(card); }
    int GetHeldIndex(CardValue card) const { return hand.GetHeldIndex(card); }
    int GetHandSize() const { return hand.GetHandSize(); }
    void HoldCard(CardValue card) { hand.HoldCard(card); }
    void HoldAll() { hand.HoldAll(); }
    void DiscardAll() { hand.DiscardAll(); }
    void AddCard(CardValue card) { hand.AddCard(card); }
    void RemoveCard(CardValue card) { hand.RemoveCard(card); }
    // Holds or releases a card of the hand and redraws the holds.
    virtual void ClickedThisCard(CardValue card);
    // The card at screen place 0 to 4.
    void SelectCard(int place);
    // Holds exactly what the advice of the deal names (the hint).
    void HoldTheAdvice();

    // Practice mode: did the holds follow the advice of the deal?
    bool IsOnlyOnePairHeld();
    bool IsFourToStraightHeld(bool flush);
    bool IsFourToWildStraightHeld(bool flush);
    bool DidPlayerMakeTheSuggestedPlay();

    void Shuffle();
    // Ready for the first bet, then a preview hand worth its 1-credit win.
    virtual void Init();
    void InitialDeal();
    // The deal of a new hand or, while holds are chosen, the draw.
    void Deal();
    void FinishDeal() override;
    int GetHandValueIndex();
    virtual int GetFinalPayout(int index);
    virtual void DetermineResultOfHand();
    // A machine button, menu item or key (VideoPokerButton).
    void DoClick(int button);

    // The player leaves: credits bet on no deal go back to the meter; a hand
    // in play is drawn with its holds and paid. The room cashes out after.
    void SettleOnLeaving();
    // Credits bet before a deal are undecided; a dealt hand is decided and
    // is drawn with its holds and paid when the player leaves.
    MachineRoundPhase GetRoundPhase() override;
    // What leaving now pays, apart: the credits no dealt hand decides (the
    // meter, what is owed, a bet with no deal), and the dealt hand's pay as
    // leaving draws it (with its holds, from the deck dealt from) with the
    // credits it staked. Together they are what LeaveMachine pays.
    Money GetMoneyWithoutOutcome();
    int64_t DecidedPayCredits();
    int64_t DecidedStakeCredits();
    // A click or S during a deal: the rest of the cards at once.
    void RequestSkip();

    int GetDealStage() const { return dealStage; }
    bool IsEvaluatingPreview() const { return evaluatingPreview; }
    bool WasTopHandDealt() const { return topHandDealt; }
    bool FollowedAdvice() const { return followedAdvice; }
    bool IsDealAnimating() const { return dealAnimating; }
    VideoPokerAI& GetAI() { return *ai; }
    LogicalDeck& GetDeck() { return deck; }
    // Shuffles draw from this generator (the shared source when null).
    void SetRandomSource(OSRandom* generator) { random = generator; }
    OSRandom* GetRandomSource() const { return random; }

protected:
    void FinishDecidedRound() override { SettleOnLeaving(); }

    VideoPokerStateBase(std::unique_ptr<VideoPokerAI> advice, VideoPokerDisplay& screen, VideoPokerRoomSeam& host);

    // False, with a log line, when the machine word names no machine type.
    bool MachineTypeTakesBets();
    // Bets only between hands, never during a deal, up to 5 credits, on a
    // machine type that pays.
    bool CanChangeBet();
    bool CanAddToBet();
    bool ChoosingHolds() const { return dealStage == kVideoPokerChoosingHolds && !dealAnimating; }
    void PlaySound(int sound);
    void CashOutWithSound();
    // The money one more bet needs on top of the meter, in cents.
    int64_t CentsShortOfOneBet();

    // What each machine adds around the shared flow.
    virtual void EnableHoldControls() = 0;
    virtual bool AcceptsButton(int button) { return true; }
    virtual int GetButtonSound() const = 0;
    virtual void BetOneCredit() = 0;
    virtual void BetMaxCredits() = 0;
    virtual void AfterCashOut() {}
    virtual void BeforeInsertMoney() {}
    virtual void StartExtraHands() {}
    virtual void DrawExtraHands() {}
    virtual int PayExtraHands() { return 0; }
    // What the extra hands would pay were they drawn now with these holds,
    // drawing nothing.
    virtual int PayExtraHandsDrawnWith(const CardValue* heldAtPlace) { return 0; }
    virtual void AfterHandPaid() {}
    virtual void ShowHoldsChanged() { display.ShowAfterDeal(); }
    virtual void PlaySelectSound() {}

    LogicalDeck deck;
    VideoPokerDealtHand hand;
    int32_t dealStage = kVideoPokerNoHand;
    bool evaluatingPreview = false;
    bool topHandDealt = false;
    bool followedAdvice = true;
    bool dealAnimating = false;
    bool skipAnimation = false;
    VideoPokerDisplay& display;
    VideoPokerRoomSeam& room;

private:
    // VideoPokerDealer
    unsigned GetPlacesToReveal() const override { return placesToReveal; }
    void RevealPlace(int place) override;
    int GetDealDelayTicks() override { return room.GetDealDelayTicks(); }
    bool IsSkipRequested() override { return skipAnimation; }
    void SetDealAnimating(bool on) override;
    void DealScriptGone() override;

    // Takes the next cards from the deck and starts showing them.
    void DealNewCards();
    void StartDealScript();
    // Shows what is left of a deal, finishes it and drops its script.
    void CompleteDealAtOnce();
    void DropDealScript();

    // A hand dealt and not yet paid: leaving draws and pays it.
    bool HandDealt() const { return dealAnimating || dealStage == kVideoPokerChoosingHolds; }

    std::unique_ptr<VideoPokerAI> ai;
    OSRandom* random = nullptr;
    unsigned placesToReveal = 0;
    VideoPokerDealScript* dealScript = nullptr;
};
