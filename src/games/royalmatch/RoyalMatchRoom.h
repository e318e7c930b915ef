#pragma once
// The Royal Match game's room: the blackjack room over Royal Match's state,
// flow, display and computer players, its own menus, settings page and
// 80-byte block, the finished-betting dialog and two viewing stops a game.

#include "games/blackjack/room/BlackjackRoom.h"

class RoyalMatchRoom : public BlackjackRoom {
public:
    RoyalMatchRoom();
    ~RoyalMatchRoom() override;

    void Init() override;
    void FinishedBetting() override;
    void FinishedViewing(bool dontAskAgain) override;
    void GetTotalBet(int seat, Money& total) override;
    void GetDecidedReturn(int seat, Money& back, Money& staked) override;
    // Chips are the human's until the finished-betting dialog is closed;
    // placing one marks nothing.
    void HumanPlacedABet() override { CasinoRoom::HumanPlacedABet(); }
    void ReturnBetsToPlayer(int seat) override;
    int GetTournamentWinnerDialogCel() override { return 11; }
    void CloseFinishedBettingDialog() override { DeleteFinishedBettingDialog(); }

protected:
    BlackjackState* MakeState() override;
    BlackjackAI* MakeAI(BlackjackState& state) override;
    std::unique_ptr<BlackjackRoomStage> MakeStage() override;
    BlackjackGame* MakeGame(BlackjackState& state, BlackjackAI& ai, BlackjackStage& stage) override;
    BlackjackDisplay* MakeDisplay() override;
};
