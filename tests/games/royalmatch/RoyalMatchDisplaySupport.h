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

constexpr int kRmTestFirstItem = 3233002;
constexpr int kRmTestLastItem = 3233007;

class RmDisplayTestRoom : public CasinoRoom, public BlackjackTable {
public:
    static constexpr int kMenu = 3299252;

    RmDisplayTestRoom() { WriteRoyalMatchBlock(NewPlayerRoyalMatchOptions(), block); }
    ~RmDisplayTestRoom() override {
        delete state;
        blackjackState = nullptr;
        state = nullptr;
        delete display;
        blackjackDisplay = nullptr;
        display = nullptr;
    }

    void Init() override {
        CasinoRoom::Init();
        state = new RoyalMatchState(*this);
        blackjackState = state;
        state->Init();
        display = new RoyalMatchDisplay;
        blackjackDisplay = display;
        display->Init();
    }

    // The Royal Match action items, all on one menu.
    bool MenuBarCreated() override {
        CasinoRoom::MenuBarCreated();
        AddMenu(kMenu, kMenuStyleBar, false);
        return true;
    }
    bool GetMenuInfo(int menu, zebMenuInfo* out) override {
        if (menu != kMenu) return CasinoRoom::GetMenuInfo(menu, out);
        zebMenuInfo info{};
        info.menuID = kMenu;
        int n = 0;
        for (int item = kRmTestFirstItem; item <= kRmTestLastItem; ++item) info.itemIDs[n++] = item;
        info.itemIDs[n] = -1;
        if (out) *out = info;
        return true;
    }
    bool GetMenuItemInfo(int item, zebMenuItemInfo* out) override {
        if (item < kRmTestFirstItem || item > kRmTestLastItem) return CasinoRoom::GetMenuItemInfo(item, out);
        if (out) *out = zebMenuItemInfo{item, "SID_GENERIC_HELP", -1, 0};
        return true;
    }

    // ---- The casino room's hooks -------------------------------------------------
    CasinoPlayer* GetCurPlayer() override { return state ? state->GetCurPlayer() : nullptr; }
    int GetCurPlayerIndex() override { return state ? state->GetCurPlayerIndex() : -1; }
    bool AdvanceTournamentHand() override {
        ++tournamentHandsAdvanced;
        return true;
    }
    void ShowTournamentStatusDialog() override {}
    bool TimeToHideChips(int) override { return hideChips; }

    // ---- The rules state's table ------------------------------------------------------
    const uint8_t* GetHostBlock(size_t& size) override {
        size = kRoyalMatchBlockSize;
        return block;
    }
    int GetTournamentNumDecks() override { return 2; }
    void HighlightPlaque(bool on, int seat, bool enableChips) override {
        CasinoRoom::HighlightPlaque(on, seat, enableChips);
    }
    void ReturnBetsToPlayer(int seat) override {
        if (state) state->ReturnBetsToPlayer(seat);
    }
    void CueScript() override {}
    int GetTournamentLength() override { return CasinoRoom::GetTournamentLength(); }
    int GetTournamentHand() override { return CasinoRoom::GetTournamentHand(); }
    Money GetHighestScoreInTournament() override { return CasinoRoom::GetHighestScoreInTournament(); }
    Money GetAmountLeadingTournamentBy() override { return CasinoRoom::GetAmountLeadingTournamentBy(); }
    bool HasDisplay() override { return display != nullptr; }
    void ShowBet(int seat, int spot) override {
        if (display) display->ShowBet(seat, spot);
    }
    void ClearChips(int seat, int hand) override {
        if (display) display->ClearBetChips(seat, hand);
    }
    void ShowAll() override {
        if (display) display->Show();
    }
    void ModifyTutorialText(int, const std::string&, const std::string&) override {}
    void ModifyTutorialPicture(int, int, int, int, int) override {}

    uint8_t block[kRoyalMatchBlockSize] = {};
    bool hideChips = false;
    int tournamentHandsAdvanced = 0;
    RoyalMatchState* state = nullptr;
    RoyalMatchDisplay* display = nullptr;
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
