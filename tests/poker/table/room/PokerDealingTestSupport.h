#pragma once
// A poker table of eight in the headless casino shell, for the dealing
// tests: the human in seat 5, computer players in the others, the table's
// own deck and discard pile, sound numbers logged so a test can read which
// sounds the table asked for, and cue scripts that note their cues.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PokerSeatTestSupport.h"
#include "casino_room_support.h"
#include "engine/core/zebScript.h"
#include "platform/base/SysInfo.h"
#include "poker/players/PokerDisplayCard.h"
#include "poker/table/core/PokerCardMotion.h"
#include "poker/table/core/PokerDeck.h"
#include "poker/table/core/PokerGame.h"

constexpr int kDealSound = 100002;
constexpr int kCrissCrossSound = 903;
constexpr int kPileShuffleSound = 913;

class PokerDealingFixture : public CasinoRoomFixture {
protected:
    // Variants: 0 Texas hold'em, 3 seven-card stud, 5 five-card draw.
    static constexpr int kHoldem = 0;
    static constexpr int kStud = 3;
    static constexpr int kDraw = 5;

    void SetUp() override {
        Human(0, "Kim", 5000);
        for (int seat = 1; seat < PokerGame::kMaxSeats; ++seat) Computer(seat, static_cast<CIDEnum>(19 + seat), 5000);
        EnterTable();
        game = std::make_unique<PokerGame>();
        game->Init();
        Play(kHoldem);
        sysInfo.logSoundNumbers = 1;
        h.debugLog.clear();
    }
    void TearDown() override {
        game.reset();
        sysInfo.logSoundNumbers = 0;
    }

    void Play(int master) { game->SetMasterGameNumber(master); }
    // The host's speed setting; the card speed is the same number.
    void SetCardSpeed(int speed) { Shell().GetPlayer(0)->GetCommonSettings().speed = speed; }

    PokerPlayer* Seat(int seat) { return seat < 0 ? game->GetWidow() : game->GetPokerPlayer(seat); }

    // Deals the next card to the seat's hand face down, as a deal script does.
    int DealOne(PokerPlayer* to, bool secondRow = false, int ruleCode = 0) {
        return game->DealTo(to, 1, false, &cue, true, ruleCode, secondRow);
    }
    // Deals `count` cards round the eight seats.
    void DealRound(int count) {
        for (int i = 0; i < count; ++i) DealOne(Seat(i % PokerGame::kMaxSeats));
    }
    // Starts a hand with the deck in order: position p holds face p.
    void OrderedDeck() {
        std::vector<int> faces(kPokerCardFaces);
        for (int face = 0; face < kPokerCardFaces; ++face) faces[static_cast<size_t>(face)] = face;
        game->StackNextDeck(faces);
        game->ShuffleDeck();
    }
    // Throws the seat's newest card on the discard pile, as a draw does.
    Card* Discard(PokerPlayer* from) {
        zebList* hand = from->GetHand();
        auto* card = static_cast<Card*>(hand->At(0));
        hand->RemoveAt(0);
        game->GetDiscardPile()->AddToBack(card);
        return card;
    }
    static std::vector<int> FacesIn(zebList* list) {
        std::vector<int> faces;
        for (int i = 0; i < list->Size(); ++i) faces.push_back(static_cast<Card*>(list->At(i))->GetValue());
        return faces;
    }
    std::vector<int> DeckFaces() { return FacesIn(game->GetDeck()); }
    std::vector<Card*> PileCards() {
        std::vector<Card*> cards;
        zebList* pile = game->GetDiscardPile();
        for (int i = 0; i < pile->Size(); ++i) cards.push_back(static_cast<Card*>(pile->At(i)));
        return cards;
    }
    // The sounds asked for since the last call.
    std::vector<int> TakeSounds() {
        std::vector<int> sounds = AskedSounds();
        h.debugLog.clear();
        return sounds;
    }

    std::unique_ptr<PokerGame> game;
    NotedScript cue;
};
