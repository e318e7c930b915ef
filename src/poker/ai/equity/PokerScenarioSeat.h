#pragma once
// A seat of a PokerScenario table: plain fields for its place in the hand
// and its bank, its cards as logical cards in deal order (stud up cards
// dealt face up), its own personality and memory. Seat -1 is the widow.

#include <utility>
#include <vector>

#include "poker/PokerCard.h"
#include "poker/PokerHand.h"
#include "poker/ai/personality/PokerMemory.h"
#include "poker/ai/personality/PokerPersonality.h"
#include "poker/ai/personality/PokerPersonalityContext.h"
#include "poker/ai/core/PokerSeatView.h"

class PokerScenario;

class PokerScenarioSeat : public PokerSeatView, private PokerPersonalityContext {
public:
    // A computer player of personality 1, not in a hand, with $1,000.
    PokerScenarioSeat(PokerScenario& table, int seatNumber);
    PokerScenarioSeat(const PokerScenarioSeat&) = delete;
    PokerScenarioSeat& operator=(const PokerScenarioSeat&) = delete;

    int GetPlayerStatus() const override { return status_; }
    void SetPlayerStatus(int status) { status_ = status; }
    int GetPlayerPotIndex() const override { return potIndex_; }
    void SetPlayerPotIndex(int potIndex) { potIndex_ = potIndex; }
    int GetPlayerType() override { return type_; }
    void SetPlayerType(int type) { type_ = type; }
    int GetSeatNumber() const override { return seat_; }
    int GetBank() override { return bank_; }
    void SetBank(int dollars) { bank_ = dollars; }
    // The tournament level (1 to 3) the seat's character plays at; 0 for none.
    void SetCharacterTournamentLevel(int level) { characterLevel_ = level; }

    // ---- Cards, in deal order --------------------------------------------------------------------
    void AddCard(PokerCard card, bool faceUp = false);
    void RemoveAllCards() { cards_.clear(); }
    int GetCardCount() const { return static_cast<int>(cards_.size()); }

    PokerHand GetLogicalHand() override;
    // The queen of spades wild.
    PokerHand GetLogicalBitchWildHand() override;
    // Threes and nines wild.
    PokerHand GetLogicalBaseballHand() override;
    // The widow's five cards turn in deal order; the lines share the last, the centre.
    PokerHand GetLogicalCrissCrossWidow(bool line, short shCardsToUse) override;
    // The widow's four cards turn in deal order.
    PokerHand GetLogicalPartialCincinnatiWidow(short shCardsToUse) override;
    PokerHand GetLogicalStudHandShowing() override;
    PokerHand GetLogicalStudHandHoleCards() override;
    PokerHand GetLogicalBaseballHandShowing() override;

    PokerPersonality& GetPersonality() override { return personality_; }
    PokerMemory& GetMemory() override { return memory_; }

    // ---- Draw games: a new hand makes them -1 and false ----------------------------------------
    int GetCardsDrawn() const override { return cardsDrawn_; }
    void SetCardsDrawn(int cards) { cardsDrawn_ = cards; }
    bool GetOpenedPot() const override { return openedPot_; }
    void SetOpenedPot(bool opened) { openedPot_ = opened; }

private:
    struct DealtCard {
        PokerCard card;
        bool faceUp;
    };
    enum class Wild { None, Baseball, Bitch };

    PokerHand Cards(Wild wild, int faceUp) const;  // faceUp: 1 up only, 0 down only, -1 all

    bool IsHumanSeat() const override { return type_ == HUMAN; }
    int CharacterTournamentLevel() const override { return characterLevel_; }
    bool TournamentStrategy(int level, PokerTournamentStrategyInfo& info) const override;
    PokerMoodStanding MoodStanding() const override;

    PokerScenario& table_;
    int seat_;
    int status_ = NOTPLAYING;
    int potIndex_ = -1;
    int type_ = COMPUTER;
    int bank_ = 1000;
    int characterLevel_ = 0;
    int cardsDrawn_ = -1;
    bool openedPot_ = false;
    std::vector<DealtCard> cards_;
    PokerPersonality personality_;
    PokerMemory memory_;
};
