#pragma once
// The baccarat table (punto banco): an eight-deck shoe, the player hand
// (hand 0) and the banker hand (hand 4), the drawing rules, twelve bets,
// each seat's last bets, settlement and the score cards of the shoe.

#include <cstdint>
#include <memory>

#include "cards/Card.h"
#include "cards/LogicalDeck.h"
#include "engine/core/zebObject.h"
#include "games/baccarat/BaccaratBet.h"
#include "games/baccarat/BaccaratScoreCard.h"
#include "games/baccarat/BaccaratTable.h"
#include "shell/Money.h"

class CasinoPlayer;

constexpr int kBaccaratGame = 0;
constexpr int kBaccaratSeats = 4;
constexpr int kBaccaratBets = 12;
constexpr int kBaccaratPlayerHand = 0;
constexpr int kBaccaratBankerHand = 4;
constexpr int kBaccaratHandRows = 5;
constexpr int kBaccaratHandCards = 3;
constexpr int kBaccaratScoreCards = 5;
// A game that starts with this many cards dealt reshuffles first; one
// fewer shows the end-of-shoe marker.
constexpr int kBaccaratShuffleAt = 400;

enum BaccaratBetResult : int {
    kBaccaratLost = 0,
    kBaccaratPlayerWon = 1,
    kBaccaratPush = 2,
    kBaccaratBankerWon = 8,
    kBaccaratTieWon = 9,
};

// Kinds of bet within a seat's three: bet index = 3 × seat + kind.
enum BaccaratBetKind : int { kBaccaratTieBet = 0, kBaccaratBankerBet = 1, kBaccaratPlayerBet = 2 };

// Lines a computer player says about the shoe.
constexpr int kBaccaratLineChoppy = 8;
constexpr int kBaccaratLineStreaky = 9;

// The count of a card: 1 to 9 as ranked, tens and court cards 0, a high ace 1.
int BaccaratCardValue(CardValue card);

class BaccaratState : public zebObject {
public:
    explicit BaccaratState(BaccaratTable& table);
    ~BaccaratState() override;

    // ---- Settings ---------------------------------------------------------------------
    // A seat's player's block, or the host's for -1; defaults when it has none.
    BaccaratOptions GetBaccaratSettings(int player) const;
    bool IsDealerVoiceOptionOn() const;
    void SetShouldUseDealerVoice(bool on);
    bool ShouldShowContinueButton() const;
    void SetShouldShowContinueButton(bool on);

    // ---- Shoe and lifecycle --------------------------------------------------------------
    void Init();
    void ResetForNewGame();
    void Shuffle();
    void PossiblyShuffleDeck();
    bool AtEndOfShoe() const { return cardsDealt_ >= kBaccaratShuffleAt - 1; }
    int GetCardsDealt() const { return cardsDealt_; }
    void SetCardsDealt(int n) { cardsDealt_ = n; }
    LogicalDeck& GetDeck() { return *deck_; }

    // ---- Hands -------------------------------------------------------------------------------
    // Puts the card in the hand's first empty slot and counts it dealt.
    void AddCard(int hand, CardValue card);
    void SetPlayerCard(int hand, int index, CardValue card);
    CardValue GetPlayerCard(int hand, int index) const;
    int GetNumCardsPlayerHasInHand(int hand) const;
    bool IsFaceUp(int hand) const;
    bool IsTimeToDeal() const;
    int GetHandValue(int hand) const;
    int GetPlayerHandValue() const { return GetHandValue(kBaccaratPlayerHand); }
    int GetBankerHandValue() const { return GetHandValue(kBaccaratBankerHand); }
    int GetThirdCardValue(int hand) const;
    bool HasNatural(int hand) const;
    bool PlayerHasNatural() const { return HasNatural(kBaccaratPlayerHand); }
    bool BankerHasNatural() const { return HasNatural(kBaccaratBankerHand); }
    bool PlayerValueBetween(int low, int high) const;
    bool ShouldPlayerGetAnotherCard() const;
    bool ShouldBankerGetAnotherCard() const;
    // Both hands hold every card the drawing rules give them: the coup is
    // decided.
    bool AllCardsOut() const;
    void DebugHands(int round) const;

    // ---- Seats -----------------------------------------------------------------------------------
    CasinoPlayer* GetPlayer(int seat) const;
    CasinoPlayer* GetCurPlayer() const { return GetPlayer(curPlayer_); }
    int GetCurPlayerIndex() const { return curPlayer_; }
    void SetCurPlayerIndex(int index, bool enableChips);
    int GetNextPlayerToBet() const;
    int GetNextPlayerToResolveBetsFor() const;
    bool PreGame() const;
    bool AIPlayerAtTable() const;
    // A computer seat chosen uniformly; -1 when there is none.
    int GetRandomAIPlayerIndex() const;
    int GetHumanIndex() const;
    bool OnlyOneHumanPlaying() const;
    BaccaratTable& GetTable() { return table_; }

    // ---- Bets ------------------------------------------------------------------------------------
    BaccaratBet& GetBet(int index);
    BaccaratBet& GetBet(int seat, BaccaratBetKind kind) { return GetBet(3 * seat + kind); }
    static int GetPlayerFromBetIndex(int index);
    int GetBetResult(int seat, int index) const;
    bool WonBetWithNatural(int seat) const;
    bool HumanMadeBankerBet(int seat) const;
    bool HumanMadePlayerBet(int seat) const;
    bool HumanMadeTieBet(int seat) const;
    bool HumanMadeMultipleBets(int seat) const;
    bool HasMoneyOnTheTable(int seat) const;
    void SaveLastBets();
    bool LastBetValid(int seat) const;
    Money GetLastBet(int seat, BaccaratBetKind kind) const;
    void PlaceLastBet(int seat);
    // Every stake of the seat goes back to its bank; the spots are cleared.
    // Stakes the coup has decided stay for the seat's settlement.
    void ReturnBetsToPlayer(int seat);
    // The seat's stakes while the coup is still being dealt.
    Money UndecidedStakes(int seat) const;
    // Once every card is out and until the seat is settled: what its bets
    // bring (`back`: stakes and winnings, nothing for a loss) and their
    // stakes.
    void DecidedReturn(int seat, Money& back, Money& staked) const;
    // Settles every bet of the seat, in the order tie, banker, player.
    void Payout(int seat);
    bool EndedLosingStreak(int seat) const;

    // ---- Score cards -------------------------------------------------------------------------------
    void UpdateScoreCards();
    const BaccaratScoreCard& GetScoreCard(int seat) const;
    const BaccaratScoreCard& GetHumanScoreCard() const;
    // The human's card's result of a hand: 1 banker, 2 player, 4 tie, 0 none.
    int GetHandResult(int hand) const { return GetHumanScoreCard().Result(hand); }
    bool ShoeIsStreaky() const;
    bool ShoeIsChoppy() const;
    void TalkAboutShoe();
    void SetTutorialActionStrategy(int) {}

    int32_t lineToSpeak = -1;
    int32_t playerToSpeak = -1;

private:
    static bool ValidSeat(int seat) { return seat >= 0 && seat < kBaccaratSeats; }
    static bool ValidHand(int hand) { return hand == kBaccaratPlayerHand || hand == kBaccaratBankerHand; }
    bool BetHoldsMoney(int seat, BaccaratBetKind kind) const;
    void UpdateScoreCard(int seat);
    void StartNewShoe();
    BaccaratOptions Options() const;
    void StoreOptions(const BaccaratOptions& options);

    BaccaratTable& table_;
    std::unique_ptr<BaccaratBet> bets_[kBaccaratBets];
    Money lastBets_[kBaccaratSeats][3];
    CardValue cards_[kBaccaratHandRows][kBaccaratHandCards] = {};
    int32_t faceUp_[kBaccaratHandRows] = {1, 1, 1, 1, 1};
    int32_t endedLosingStreak_[kBaccaratSeats] = {};
    BaccaratScoreCard scoreCards_[kBaccaratScoreCards];
    int32_t cardsDealt_ = 0;
    std::unique_ptr<LogicalDeck> deck_;
    int32_t curPlayer_ = -1;
};
