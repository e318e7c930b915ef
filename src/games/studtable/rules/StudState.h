#pragma once
// The rules state of a stud table: the deck, each seat's bets and last
// bets, the cards of the four seats and the dealer (seat 4), the current
// seat, the per-seat flags of a round, each bet's result, the pending line
// event, and the questions the round flow asks in each seat order. A game
// derives from it for its own rules: what a decision does, what a seat's
// settlement pays and which chips its circles refuse.
//
// A seat takes part in a round when it is occupied and not sitting out.
// Per round each seat's CasinoPlayer carries: bHasBet (finished betting),
// bSitsOut (plays no part) and bFinishedThisGame (resolved).

#include <cstdint>
#include <memory>

#include "cards/Card.h"
#include "cards/LogicalDeck.h"
#include "engine/core/zebObject.h"
#include "games/studtable/rules/StudBet.h"
#include "games/studtable/rules/StudOptions.h"
#include "games/studtable/rules/StudSeatMoney.h"
#include "games/studtable/rules/StudTable.h"
#include "games/studtable/rules/StudTableSetup.h"
#include "shell/Money.h"

class CasinoPlayer;

class StudState : public zebObject {
public:
    StudState(const StudTableSetup& spec, StudTable& table);
    ~StudState() override;

    const StudTableSetup& Spec() const { return spec_; }
    StudTable& GetTable() { return table_; }

    // ---- Settings ---------------------------------------------------------------------------
    // The block of a seat's player, or the host's for -1; defaults without one.
    StudBlock GetSettings(int seat) const;
    int32_t GetHostOption(int word) const;
    // Stores the host's option and writes the host's player file.
    void SetHostOption(int word, int32_t value);
    bool IsDealerVoiceOptionOn() const;
    void SetShouldUseDealerVoice(bool on);
    bool ShouldShowContinueButton() const;
    void SetShouldShowContinueButton(bool on);
    // Adds the seat player's session net to the regular net of that
    // player's own block, or its tournament net to the tournament net, and
    // writes that player's file. Human seats only.
    void SaveRegularNet(int seat);
    void SaveTournamentNet(int seat);

    // ---- Lifecycle ---------------------------------------------------------------------------
    // Creates the deck (first call) and the bets, zeroes last bets and last
    // nets, resets the round and clears the skip flag.
    virtual void Init();
    // A full shuffle, then the debug stacking; current seat -1; no pending
    // line; bets and results cleared; cards, face-up, folded and decision
    // flags cleared; the three round flags of seats 0 to 3 cleared.
    virtual void ResetForNewGame();
    void ShuffleDeck();
    LogicalDeck& GetDeck() { return *deck_; }
    // Before a reset that would wipe stakes already taken from the banks
    // (a change of players): every seat's round money is settled once
    // (SettleSeatMoney); a resolved seat's circles hold winnings already paid.
    void ReturnUnresolvedStakes();
    // The casino replaced the seat's bank: its last net is zeroed; the
    // settlement in progress goes on into the new bank.
    void BankWasReset(int seat);

    // ---- Seats --------------------------------------------------------------------------------
    CasinoPlayer* GetPlayer(int seat) const;
    CasinoPlayer* GetCurPlayer() const { return GetPlayer(curPlayer_); }
    int GetCurPlayerIndex() const { return curPlayer_; }
    void SetCurPlayerIndex(int seat, bool human);
    bool IsOccupied(int seat) const;
    // Occupied and not sitting out.
    bool IsPlaying(int seat) const;
    bool IsHumanSeat(int seat) const;
    int GetNextPlayerToBet() const;
    virtual int GetNextPlayerToBeDealtACard() const;
    // Playing, no decision yet and holding the bet that buys one.
    virtual int GetNextPlayerToTakeAction() const;
    int GetNextPlayerToResolveBetsFor() const;
    // Some playing seat has not finished betting.
    virtual bool PreGame() const;
    int GetLeastNumCardsDealtToAnyone() const;
    bool AIPlayerAtTable() const;

    // ---- Cards ----------------------------------------------------------------------------------
    int HandSize(int seat) const;
    virtual bool IsTimeToDeal() const;
    // After the last hand is dealt: cards the table shares that lie on the
    // felt from the deal on (none by default). A table that shows its shared
    // cards only later deals them in its own step, not here.
    virtual void DealCommunityCards() {}
    int GetNumCardsPlayerHasInHand(int seat) const;
    int GetNumCardsOnTable() const;
    // Into the hand's first empty slot.
    void AddCard(int seat, CardValue card);
    // Inline: hands are read and stacked card by card many times a round.
    void SetPlayerCard(int seat, int i, CardValue card) {
        if (ValidHand(seat) && i >= 0 && i < kStudMaxCards) cards_[seat][i] = card;
    }
    CardValue GetPlayerCard(int seat, int i) const;
    // kStudMaxCards cards, kNoCard past the hand.
    const CardValue* GetHand(int seat) const;
    void ShowHandFaceUp(int seat);
    void ShowHandFaceDown(int seat);
    bool IsHandFaceUp(int seat) const;
    // A card that shows its face while its hand is face down (a dealer's
    // up card).
    virtual bool ShowsCardFaceUp(int, int) const { return false; }
    // Every hand has its cards: the game's rules for the dealt table.
    virtual void DealFinished() {}

    // ---- Bets ----------------------------------------------------------------------------------------
    StudBet& GetBet(int index);
    StudBet& GetBet(int seat, int kind) { return GetBet(seat * spec_.betsPerSeat + kind); }
    const StudBet& GetBet(int index) const;
    int GetIndexOfThisBet(const StudBet* bet) const;
    Money GetStake(int seat, int kind) const;
    bool PlacedBet(int seat, int kind) const;
    bool HasMoneyOnTheTable(int seat) const;
    // The seat's stakes still waiting on an outcome; zero once the seat is
    // resolved.
    Money GetTotalBet(int seat) { return SeatMoney(seat).undecided; }
    // The seat's bets whose outcome is known but which its settlement has
    // not yet paid: what they bring to the bank and what was bet on them.
    void GetDecidedReturn(int seat, Money& back, Money& staked);
    // The seat's money in the round by whether its outcome is known. By
    // default every stake waits until the seat is resolved; a game says
    // from which moment each of its bets is decided and what it brings,
    // by its own settlement's code.
    virtual StudSeatMoney SeatMoney(int seat);
    int GetBetResult(int index) const;
    void SetBetResult(int index, int result);
    void SaveLastBets();
    bool LastBetValid(int seat) const;
    Money GetLastBet(int seat, int kind) const;
    // Returns the seat's current bets, places each positive last bet again
    // with limits, marks the seat finished betting, redraws, deletes the
    // finished-betting dialog and cues. False (nothing changed) without a
    // valid last bet.
    bool PlaceLastBet(int seat);
    // The round is cut short for the seat (SettleSeatMoney); all cleared.
    void ReturnBetsToPlayer(int seat);
    // The game's own chip rules, before the casino's limits and bank:
    // false refuses the chip (after telling a human why).
    virtual bool AcceptChip(StudBet& bet, Money& amount, int spot);

    // ---- A side stake outside the circles (a game's coin) -----------------------------------
    // What the seat has staked beside its circles; counted in its total bet.
    virtual Money SideStake(int seat) const { return Money{0, 0}; }
    // Takes the side stake off the table, into the bank when giveBack.
    virtual void ReturnSideStake(int seat, bool giveBack) {}
    // When betting closes, and when the last bets go down again (the seat
    // current, its circles placed).
    virtual void SaveLastSideBets() {}
    virtual void PlaceLastSideBets(int seat) {}

    // ---- Decisions and settlement ------------------------------------------------------------------------
    bool IsFolded(int seat) const;
    void SetFolded(int seat, bool folded);
    bool DecisionMade(int seat) const;
    void SetDecisionMade(int seat, bool made);
    void ClearDecisionsMade();
    // Applies a choice of the action dialog (0 .. decisionCount - 1).
    virtual void ApplyDecision(int seat, int choice) = 0;
    // Settles every bet of the seat.
    virtual void Payout(int seat) = 0;

    // ---- Round talk and flags -------------------------------------------------------------------------------
    int32_t lineEvent = -1;
    int32_t lineSpeaker = -1;
    int32_t practiceSuggestionShown = 0;
    // A click on the table while the dealer's hands show: the deal goes on
    // without them.
    int32_t skipAnimation = 0;
    // Set by a win after a streak below -4; the result comment reads it.
    int32_t comeback[kStudSeats] = {};

protected:
    // The seat's round money goes to its bank as every way out of a round
    // pays it: the undecided stakes back, the decided bets what they bring
    // (booked in the nets); then its circles and side stake are cleared.
    void SettleSeatMoney(int seat);
    bool ValidSeat(int seat) const { return seat >= 0 && seat < kStudSeats; }
    bool ValidHand(int seat) const { return seat >= 0 && seat < kStudHands; }
    // Writes the block of the seat's own player (host: -1) and its file.
    void StoreSettings(int seat, const StudBlock& block);
    // The bet object of an index; a game makes its own kind of bet.
    virtual std::unique_ptr<StudBet> MakeBet(int index) { return std::make_unique<StudBet>(*this, index); }
    // Adds to one net of the seat's own block (human seats only).
    void AddToSavedNet(int seat, bool tournament);

    const StudTableSetup& spec_;
    StudTable& table_;
    std::unique_ptr<LogicalDeck> deck_;
    std::unique_ptr<StudBet> bets_[kStudMaxBets];
    Money lastBets_[kStudSeats][kStudMaxBetsPerSeat] = {};
    CardValue cards_[kStudHands][kStudMaxCards] = {};
    int32_t faceUp_[kStudHands] = {};
    int32_t folded_[kStudSeats] = {};
    int32_t decisionMade_[kStudSeats] = {};
    int32_t betResults_[kStudMaxBets] = {};
    int32_t curPlayer_ = -1;
};
