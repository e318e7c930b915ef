#pragma once
// A Royal Match table for the display tests: a casino room (not the game's
// own room) that answers the rules state's table with an 80-byte block,
// makes a Royal Match state and display and puts them in blackjack's
// globals, as the Royal Match room does; pictures of known sizes are made
// in memory so positions and cels can be checked whatever the pack holds.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "BlackjackTableSupport.h"
#include "games/royalmatch/RoyalMatchDisplay.h"
#include "games/royalmatch/RoyalMatchOptions.h"
#include "games/royalmatch/RoyalMatchState.h"

// Its tournament status and cues are only counted.
class RmDisplayTestRoom
    : public CasinoDisplayTestRoom<BlackjackTable, RoyalMatchState, RoyalMatchDisplay, blackjackState,
                                   blackjackDisplay> {
public:
    static constexpr int kMenu = 3299252;

    // The Royal Match action items, all on one menu.
    RmDisplayTestRoom()
        : CasinoDisplayTestRoom(kMenu, {{3233002, "SID_GENERIC_HELP"},
                                        {3233003, "SID_GENERIC_HELP"},
                                        {3233004, "SID_GENERIC_HELP"},
                                        {3233005, "SID_GENERIC_HELP"},
                                        {3233006, "SID_GENERIC_HELP"},
                                        {3233007, "SID_GENERIC_HELP"}}) {
        WriteRoyalMatchBlock(NewPlayerRoyalMatchOptions(), block);
    }
    ~RmDisplayTestRoom() override { DeleteStateAndDisplay(); }

    // ---- The casino room's hooks -------------------------------------------------
    void HideAllBetTexts(BetAreaDisplay* except) override {
        if (display) display->HideBetTexts(except);
    }

    // ---- The rules state's table ------------------------------------------------------
    const uint8_t* GetHostBlock(size_t& size) override {
        size = kRoyalMatchBlockSize;
        return block;
    }
    int GetTournamentNumDecks() override { return 2; }
    void ReturnBetsToPlayer(int seat) override {
        if (state) state->ReturnBetsToPlayer(seat);
    }
    int GetTournamentLength() override { return CasinoRoom::GetTournamentLength(); }
    int GetTournamentHand() override { return CasinoRoom::GetTournamentHand(); }
    Money GetHighestScoreInTournament() override { return CasinoRoom::GetHighestScoreInTournament(); }
    Money GetAmountLeadingTournamentBy() override { return CasinoRoom::GetAmountLeadingTournamentBy(); }
    void ShowBet(int seat, int spot) override {
        if (display) display->ShowBet(seat, spot);
    }
    void ClearChips(int seat, int hand) override {
        if (display) display->ClearBetChips(seat, hand);
    }
    void ModifyTutorialText(int, const std::string&, const std::string&) override {}
    void ModifyTutorialPicture(int, int, int, int, int) override {}

    uint8_t block[kRoyalMatchBlockSize] = {};
};

class RoyalMatchDisplayFixture : public CasinoRoomFixture {
protected:
    RoyalMatchDisplayFixture() {
        h.OpenGame(kTableGame, "Royal Match").settingsSize = static_cast<int>(kRoyalMatchBlockSize);
        AddBlackjackTestPictures();
        AddBlackjackTestPicture(kRoyalMatchBadgeView, 2, 64, 24);
    }

    RmDisplayTestRoom& OpenRoyalTable(bool continueButton = true) {
        LeaveTable();
        Shell().SetCurrentRoomNum(kTableGame);
        auto* made = new RmDisplayTestRoom;
        room = made;
        epoProductRoom = made;
        RmDisplayTestRoom& r = *made;
        BlackjackOptions o = NewPlayerRoyalMatchOptions();
        o.showContinue = continueButton;
        WriteRoyalMatchBlock(o, r.block);
        r.Init();
        rmRoom = &r;
        return r;
    }

    RoyalMatchState& State() { return *rmRoom->state; }
    RoyalMatchDisplay& Display() { return *rmRoom->display; }
    zebView* Card(int seat, int hand, int index) {
        return Display().GetPlayerDisplay(seat)->GetCardView(hand, index);
    }
    void Deal(int seat, std::initializer_list<CardValue> cards, int hand = -1) {
        for (CardValue c : cards) State().AddCard(seat, c, hand);
    }
    // `dollars` on each listed hand of the main bet and $1 on the side bet,
    // drawn as the bets draw themselves.
    void Stake(int seat, std::initializer_list<int> dollarsPerHand) {
        int spot = 0;
        for (int d : dollarsPerHand) State().GetMainBet(seat).SetBet(Money{d, 0}, seat, spot++);
        State().GetSideBet(seat).SetBet(Money{1, 0}, seat, 0);
        if (CasinoPlayer* p = State().GetPlayer(seat)) p->bHasBet = 1;
        for (int s = 0; s < spot; ++s) State().GetMainBet(seat).DisplayBet(seat, s);
        State().GetSideBet(seat).DisplayBet(seat, 0);
    }

    RmDisplayTestRoom* rmRoom = nullptr;
};

// Ranks 1 (ace) to 13 (king).
inline CardValue RMT(int rank, int suit) { return MakeCard(rank, suit); }
