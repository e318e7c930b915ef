#pragma once
// The rules and table state of a blackjack game: the rules read from the
// host's block (fixed ones in a tournament), the shoe and its Hi-Lo count,
// the cards and flags of four player seats and the dealer (seat 4), one bet
// per seat, the hand arithmetic, the players' decisions, settlement, the
// queries that name the next seat of each phase, and the tutorial's advice.

#include <cstdint>
#include <memory>
#include <string>

#include "cards/Card.h"
#include "cards/LogicalDeck.h"
#include "engine/core/zebObject.h"
#include "games/blackjack/rules/BlackjackBet.h"
#include "games/blackjack/rules/BlackjackOptions.h"
#include "games/blackjack/rules/BlackjackTable.h"
#include "games/blackjack/rules/BlackjackVariant.h"
#include "shell/Money.h"

class CasinoPlayer;

constexpr int kBlackjackSeats = 4;
constexpr int kBlackjackDealer = 4;
constexpr int kBlackjackHands = 4;
constexpr int kBlackjackHandCards = 22;
constexpr uint8_t kResultUnresolved = 255;

enum BlackjackResult : uint8_t {
    kResultLost = 0,
    kResultWon = 1,
    kResultPush = 2,
    kResultSurrendered = 5,
    kResultBust = 6,
    kResultBlackjack = 7,
};

enum BlackjackAction : int32_t {
    kActionNone = -1,
    kActionStand = 0,
    kActionHit = 1,
    kActionDouble = 2,
    kActionSplit = 3,
    kActionSurrender = 4,
};

// Seats in table order, the viewer's right to left.
constexpr int kBlackjackSeatOrder[kBlackjackSeats] = {2, 0, 1, 3};

class BlackjackState : public zebObject {
public:
    BlackjackState(BlackjackTable& table, const BlackjackVariant& variant = StandardBlackjack());
    ~BlackjackState() override;

    // ---- Rules -------------------------------------------------------------------------
    // The host's options as read (clamped); tournaments do not consult them.
    BlackjackOptions GetOptions() const;
    bool InTournament() const;
    int GetCasinoLocale() const;
    int GetPercentOfDeckPlayedBeforeShuffle() const;
    bool IsInsuranceOptionOn() const;
    bool IsSurrenderOptionOn() const;
    bool DoesDealerHitOnSoftSeventeen() const;
    int GetNumSplitsAllowed() const;
    bool WillAllowDoubleAfterASplit() const;
    bool WillAllowResplittingOfAces() const;
    int GetDoublingDownRestriction() const;
    bool IsDealerVoiceOptionOn() const;
    bool ShouldShowHandTotals() const;
    bool ShouldShowCardCount() const;
    bool ShouldShowContinueButton() const;

    // ---- Shoe and count -------------------------------------------------------------------
    virtual void Init();
    virtual void ResetForNewGame();
    int GetNumDecks() const;
    int NumCardsToDealBeforeShuffle() const;
    bool NeedToShuffleDeck() const;
    void ShuffleDeck();
    void UpdateDeck();
    // Reshuffles the discards behind the cards on the table when the shoe
    // runs out in a game.
    void ShuffleDiscards();
    // The next card of the shoe, shuffling the discards first when it has
    // none left; 0 only when every card is on the table.
    CardValue DealCard();
    void AddCard(int seat, CardValue card, int hand);
    CardValue GetPlayerCard(int seat, int hand, int index) const;
    bool WasCardCounted(int seat, int hand, int index) const;
    // A card shown face up enters the count; returns the new true count.
    int AddCardToCount(int seat, int hand, int index);
    int CalculateTrueCount() const;
    // The count made again from the counted cards still on the table.
    void UpdateCardCountAfterShortShuffle();
    int GetAceRichness() const;
    int GetTrueCount() const { return trueCount_; }
    int GetRunningCount() const { return runningCount_; }
    int GetCardsCounted() const { return cardsCounted_; }
    int GetAcesCounted() const { return acesCounted_; }
    int GetCardsDealt() const { return cardsDealt_; }
    LogicalDeck& GetDeck() { return *deck_; }

    // ---- Seats ------------------------------------------------------------------------------
    CasinoPlayer* GetPlayer(int seat) const;
    CasinoPlayer* GetCurPlayer() const;
    int GetCurPlayerIndex() const { return curPlayer_; }
    void SetCurPlayerIndex(int index, bool enableChips);
    BlackjackBet& GetBet(int seat) { return *bets_[seat]; }
    BlackjackTable& GetTable() { return table_; }
    int GetMood(int seat) const;
    void SetMood(int seat, int mood);
    // The true count the game's bets were placed at: recorded once every
    // seat has bet, so a hand's money is booked under that count even when
    // the count moves (or the shoe is shuffled) during the hand. Until it
    // is recorded, and after ResetForNewGame, the current true count.
    void RecordBetTrueCount();
    int GetBetTrueCount() const;
    void SetPendingAction(int action) { pendingAction_ = action; }
    int GetPendingAction() const { return pendingAction_; }
    int GetActiveHand(int seat) const;
    uint8_t GetHandResult(int seat, int hand) const;
    void SetHandResult(int seat, int hand, uint8_t code);
    bool IsHandDoubled(int seat, int hand) const;
    bool SplitAces(int seat) const;
    bool IsInsured(int seat) const;
    Money GetLastBet(int seat) const;

    // ---- Hand arithmetic --------------------------------------------------------------------
    int GetBlackjackRank(int seat, int hand, int index) const;
    int GetLowestHandTotal(int seat, int hand) const;
    int GetHighestHandTotal(int seat, int hand) const;
    int GetFinalHandTotal(int seat, int hand) const;
    bool IsAHardHand(int seat, int hand) const;
    bool Busted(int seat, int hand) const;
    int GetNumHandsPlayerHas(int seat) const;
    int GetNumCardsPlayerHasInHand(int seat, int hand) const;
    int GetTotalNumCardsPlayerHas(int seat) const;
    bool TwoCardsInHandAreSameRank(int seat, int hand) const;
    bool HasBlackjack(int seat) const;
    bool DealerHasBlackjack() const { return HasBlackjack(kBlackjackDealer); }
    bool IsDealerDoneWithOwnHand() const;

    // ---- Decisions ------------------------------------------------------------------------------
    bool CanDoubleInitialBet(int seat) const;
    bool CanSplitHand(int seat, int hand) const;
    bool CanDoubleDown(int seat) const;
    bool CanSurrender(int seat) const;
    Money GetInsuranceBetAmount(int seat) const;
    bool CanAffordInsuranceBet(int seat) const;

    // ---- Actions ----------------------------------------------------------------------------------
    void SplitHand(int seat, int hand);
    void DoubleDown(int seat, int hand);
    void Surrender(int seat);
    void SetPlayerWantsInsurance(int seat, bool yes);
    void ResolvePlayerAction(int seat);
    void FinishedActiveHand(int seat);

    // ---- Phases ---------------------------------------------------------------------------------
    int GetNextPlayerToBet() const;
    int GetNextPlayerToBeDealtACard() const;
    int GetNextPlayerToOfferInsuranceTo();
    int GetNextPlayerToTakeInsuranceBetFrom() const;
    int GetNextPlayerToPayoutInsuranceTo() const;
    int GetNextPlayerToTakeAction() const;
    int GetNextPlayerToResolveBetsFor() const;
    bool PreGame() const;
    virtual bool IsTimeToDeal() const;
    bool IsAnyoneInTheGame() const;
    virtual bool HasMoneyOnTheTable(int seat) const;
    void SetHumanIsSittingOut();
    bool ShouldShowOutOfMoneyDialog(int seat);
    int GetRandomCharacterToTalk(int kind) const;
    virtual void SaveLastBets();
    virtual bool LastBetValid(int seat) const;
    virtual void PlaceLastBet(int seat);
    Money GetInitialBet(int seat) const;

    // ---- Settlement -------------------------------------------------------------------------------
    void DoPlayerHadBlackjackPayout(int seat);
    void DoDealerHadBlackjackPayout(int seat);
    void DoLoseInsuranceBetPayout(int seat);
    virtual void DetermineFinalPayout(int seat);
    void Payout(int seat, int hand, int code, int num, int den);
    // The result a spot's stake (a hand's, or the insurance riding on hand
    // 0 before any split) is settled with, at num:den.
    struct Outcome {
        int code = kResultLost;
        int num = 1, den = 1;
    };
    // The deal is over and no insurance offer waits: the dealer's blackjack
    // is shown next, or play goes on without one.
    bool HoleCardChecked() const;
    // Every seat has acted and the dealer has drawn his last card: his
    // hand lies face up, complete.
    bool DealerHandShown() const;
    // A stood hand's result against the dealer's complete hand.
    int FinalResult(int seat, int hand) const;
    // True when no card or choice can change the spot's outcome any more
    // but it is not yet settled: a bust at once, insurance and blackjacks
    // once the dealer's hole card is checked, a stood hand once the
    // dealer's hand is shown.
    bool DecidedOutcome(int seat, int spot, Outcome& outcome) const;
    // What of a spot's chips is still at stake: all of them while the
    // spot's outcome is open, nothing once decided or settled (its chips
    // then showing what the bank already holds). UndecidedStakes sums the
    // seat's spots.
    Money UndecidedStake(int seat, int spot) const;
    virtual Money UndecidedStakes(int seat) const;
    // The seat's decided spots not yet settled: what their settlement pays
    // into the bank (`back`) and what was staked on them.
    virtual void DecidedReturn(int seat, Money& back, Money& staked) const;

    // ---- Tutorial advice (the current seat's active hand) ------------------------------------------
    void SetTutorialBettingStrategy(short trueCount);
    void SetTutorialAction();
    void SetTutorialActionStrategy();
    // The recommended action's text and the chart picture that holds it.
    void GetRecommendedAction(std::string& text, int& chart) const;
    void GetActionExplanation(std::string& text, short total, short dealerUp, bool soft) const;
    // The hand's cell within the chart picture.
    struct ChartPoint {
        int x, y;
    };
    // Two sixes mark their own row of the pairs chart, not the aces' row.
    ChartPoint GetPlayTableMarkerPosn(int chart, short total, short dealerUp, bool soft = true) const;

protected:
    // The bet each seat's main stake lies in; made by Init.
    virtual std::unique_ptr<BlackjackBet> MakeBet(int seat);
    void SetLastBet(int seat, Money amount) {
        if (ValidSeat(seat)) lastBets_[seat] = amount;
    }
    // Makes a seat current without touching its plaque; returns the one before.
    int SwapCurPlayer(int seat) {
        const int before = curPlayer_;
        curPlayer_ = seat;
        return before;
    }
    const BlackjackVariant& Variant() const { return variant_; }
    static bool ValidSeat(int seat) { return seat >= 0 && seat < kBlackjackSeats; }

private:
    struct Seat {
        CardValue cards[kBlackjackHands][kBlackjackHandCards];
        uint8_t counted[kBlackjackHands][kBlackjackHandCards];
        uint8_t doubled[kBlackjackHands];
        uint8_t results[kBlackjackHands];
        uint8_t finished[kBlackjackHands];
        uint8_t splitAces;
        int8_t activeHand;
        uint8_t offeredInsurance;
        uint8_t insured;
    };

    // Hand -1 is the active one; the dealer has only hand 0. -1 when invalid.
    int ResolveHand(int seat, int hand) const;
    const CardValue* HandCards(int seat, int hand, int& capacity) const;
    uint8_t* CountedFlag(int seat, int hand, int index);
    void StoreResult(int seat, int hand, uint8_t code);
    bool Insurable() const;
    // A seat is still to be asked whether it insures (see
    // GetNextPlayerToOfferInsuranceTo, which marks those that cannot pay).
    bool InsuranceOffersPending() const;
    // Cards on the table, and where the shoe's discards begin.
    int CardsOnTable() const;
    void FillShoe(int decks);

    BlackjackTable& table_;
    const BlackjackVariant& variant_;
    Seat seats_[kBlackjackSeats];
    std::unique_ptr<LogicalDeck> deck_;
    std::unique_ptr<BlackjackBet> bets_[kBlackjackSeats];
    Money lastBets_[kBlackjackSeats];
    CardValue dealerCards_[kBlackjackHandCards];
    uint8_t dealerCounted_[kBlackjackHandCards];
    int32_t cardsDealt_ = 0;
    int32_t curPlayer_ = -1;
    int32_t pendingAction_ = kActionNone;

public:
    int32_t skipAnimation = 0;
    int32_t lineToSpeak = -1;
    int32_t playerToSpeak = -1;

private:
    int32_t cardsCounted_ = 0;
    int32_t trueCount_ = 0;
    int32_t runningCount_ = 0;
    int32_t acesCounted_ = 0;
    int32_t moods_[kBlackjackSeats] = {};
    bool betCountRecorded_ = false;
    int32_t betTrueCount_ = 0;
    // After a short shuffle the cards then on the table lie below this
    // position of the shoe; dealing never reaches them.
    int32_t shoeFloor_ = 0;
};
