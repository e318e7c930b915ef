#pragma once
// The score card dialog in the casino shell, headless, on the default
// pack: a plain casino table is the room, and a baccarat state on a null
// table is the global state whose cards the dialog reads. Hands are
// recorded on the cards as the round flow records them.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "cards/Card.h"
#include "casino_room_support.h"
#include "engine/controls/zebButton.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "games/baccarat/BaccaratGlobals.h"
#include "games/baccarat/BaccaratScorecardDialog.h"
#include "games/baccarat/BaccaratState.h"
#include "games/baccarat/BaccaratTable.h"
#include "platform/app/Application.h"
#include "platform/resources/StringManager.h"

class BaccaratScoreCardDialogFixture : public CasinoRoomFixture {
protected:
    BaccaratScoreCardDialogFixture() {
        // The test table's entry brings no texts of its own: baccarat's are loaded here.
        if (pApp && pApp->stringManager) pApp->stringManager->LoadStrings(3216000);
        EnterTable();
        state = std::make_unique<BaccaratState>(nullTable);
        state->Init();
        baccaratState = state.get();
    }
    ~BaccaratScoreCardDialogFixture() override {
        Close();
        ForgetState();
    }

    void ForgetState() {
        baccaratState = nullptr;
        state.reset();
    }

    BaccaratScorecardDialog& Open(int seat) {
        Close();
        dialog = new BaccaratScorecardDialog(seat);
        dialog->Init();
        return *dialog;
    }
    void Close() {
        delete dialog;
        dialog = nullptr;
    }

    // One hand on the cards: the seat stakes $10 on `bet` (none for -1),
    // the hands take the values given and the cards are written.
    void RecordHand(int player, int banker, int bet = -1, int seat = 0) {
        for (int hand : {kBaccaratPlayerHand, kBaccaratBankerHand})
            for (int i = 0; i < kBaccaratHandCards; ++i) state->SetPlayerCard(hand, i, kNoCard);
        state->AddCard(kBaccaratPlayerHand, Value(player));
        state->AddCard(kBaccaratBankerHand, Value(banker));
        if (bet >= 0) Stake(seat, static_cast<BaccaratBetKind>(bet));
        state->UpdateScoreCards();
        for (int i = 0; i < kBaccaratBets; ++i) state->GetBet(i).ClearBet(BaccaratState::GetPlayerFromBetIndex(i), 0);
    }
    void RecordBanker(int bet = -1, int seat = 0) { RecordHand(1, 6, bet, seat); }
    void RecordPlayer(int bet = -1, int seat = 0) { RecordHand(6, 1, bet, seat); }
    void RecordTie(int bet = -1, int seat = 0) { RecordHand(5, 5, bet, seat); }
    void Stake(int seat, BaccaratBetKind kind) { state->GetBet(seat, kind).SetBet(Money{10, 0}, seat, 0); }

    // A card worth v (0 a king).
    static CardValue Value(int v) { return MakeCard(v == 0 ? RANK_KING : v, SUIT_HEARTS); }
    static std::string Text(zebPlane& plane, int id) {
        zebText* text = plane.GetTextItem(id);
        return text ? text->GetText() : "(none)";
    }
    // A feature's place in the dialog.
    sPOINT Where(zebFeature* f) const {
        return sPOINT{f->GetX() - dialog->GetX(), f->GetY() - dialog->GetY()};
    }
    bool Asserted() const {
        return std::any_of(h.debugLog.begin(), h.debugLog.end(), [](const std::string& line) {
            return line.find("(0<=start) && (start<=98)") != std::string::npos &&
                   line.find("baccaratdisplay") != std::string::npos;
        });
    }

    NullBaccaratTable nullTable;
    std::unique_ptr<BaccaratState> state;
    BaccaratScorecardDialog* dialog = nullptr;
};
