// The Royal Match room: blackjack's room with Royal Match's objects, ids
// and block, the finished-betting confirmation, two viewing stops a game,
// and money on the table counted and refunded over both bets.

#include "games/royalmatch/RoyalMatchRoom.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/table/BetAreaDisplay.h"
#include "games/blackjack/display/BlackjackText.h"
#include "games/royalmatch/RoyalMatchAI.h"
#include "games/royalmatch/RoyalMatchDisplay.h"
#include "games/royalmatch/RoyalMatchGame.h"
#include "games/royalmatch/RoyalMatchGlobals.h"
#include "games/royalmatch/RoyalMatchOptions.h"
#include "games/royalmatch/RoyalMatchRoomStage.h"
#include "games/royalmatch/RoyalMatchState.h"

namespace {

// Royal Match's 80-byte block: eight option words, then single-byte
// options, then the nets (the zero-count net after the positive one).
const BlackjackRoomIds kRmRoomIds = {
    kRoyalMatchTableView,
    3233001,
    {3233002, 3233003, 3233004, 3233005, 3233006, 3233007},
    {3233008, 3233009, 3233010, 3233011, 3233012},
    3233013,
    3233017,
    kRoyalMatchBlockSize,
    &ReadRoyalMatchBlock,
    {{0, 4}, {4, 4}, {8, 4}, {12, 4}, {16, 4}, {20, 4}, {24, 4}, {28, 4}},
    37, 33, 36, 35, 34, 32,
    40, 48, 56, 72, 64,
    true,
    "royalmatchroom",
};

bool RmRoomValidSeat(int seat) { return seat >= 0 && seat < kBlackjackSeats; }

}  // namespace

// ---- Life --------------------------------------------------------------------------------------------

RoyalMatchRoom::RoyalMatchRoom() : BlackjackRoom(kRmRoomIds) {
    royalMatchRoom = this;
    royalMatchState = nullptr;
    royalMatchGame = nullptr;
    royalMatchDisplay = nullptr;
    royalMatchAI = nullptr;
}

// Blackjack's room deletes the objects; only the names go here.
RoyalMatchRoom::~RoyalMatchRoom() {
    royalMatchRoom = nullptr;
    royalMatchState = nullptr;
    royalMatchGame = nullptr;
    royalMatchDisplay = nullptr;
    royalMatchAI = nullptr;
    SetBlackjackTextGame("BLACKJACK");
}

void RoyalMatchRoom::Init() {
    SetBlackjackTextGame("ROYALMATCH");
    BlackjackRoom::Init();
}

BlackjackState* RoyalMatchRoom::MakeState() {
    royalMatchState = new RoyalMatchState(*this);
    return royalMatchState;
}

BlackjackAI* RoyalMatchRoom::MakeAI(BlackjackState&) {
    royalMatchAI = new RoyalMatchAI(*royalMatchState);
    return royalMatchAI;
}

std::unique_ptr<BlackjackRoomStage> RoyalMatchRoom::MakeStage() { return std::make_unique<RoyalMatchRoomStage>(*this); }

BlackjackGame* RoyalMatchRoom::MakeGame(BlackjackState&, BlackjackAI&, BlackjackStage& roomStage) {
    royalMatchGame = new RoyalMatchGame(*royalMatchState, *royalMatchAI, roomStage);
    return royalMatchGame;
}

BlackjackDisplay* RoyalMatchRoom::MakeDisplay() {
    royalMatchDisplay = new RoyalMatchDisplay;
    return royalMatchDisplay;
}

// ---- Betting and viewing -------------------------------------------------------------------------------

void RoyalMatchRoom::FinishedBetting() {
    if (!royalMatchState) return;
    const int seat = royalMatchState->GetCurPlayerIndex();
    if (CasinoPlayer* p = royalMatchState->GetCurPlayer()) {
        if (royalMatchState->HasMoneyOnTheTable(seat))
            p->bHasBet = 1;
        else
            p->bSitsOut = 1;
        p->ClearChipsBet();
    }
    DeleteFinishedBettingDialog();
    if (royalMatchGame) royalMatchGame->Tick();
}

// The same dialog closes twice a game: after the side bets (the flag is
// clear) and after the game (the flag is set).
void RoyalMatchRoom::FinishedViewing(bool dontAskAgain) {
    if (dontAskAgain) SetContinueOption(false);
    DeleteFinishedViewingResultsDialog();
    if (!royalMatchState) return;
    if (royalMatchState->intermission) {
        royalMatchState->intermission = 0;
        royalMatchState->ResetForNewGame();
        if (royalMatchGame) royalMatchGame->StartGame(0);
    } else {
        royalMatchState->intermission = 1;
        if (BlackjackRoomScript* script = GetRoomScript()) script->SetNextStateTicks(kRoomScriptTick, 0);
    }
    // With the option off, later games pass the intermission as a state
    // made with it off would.
    if (dontAskAgain) royalMatchState->intermission = 1;
}

// ---- Money on the table -------------------------------------------------------------------------------------

void RoyalMatchRoom::GetTotalBet(int seat, Money& total) {
    total = Money{0, 0};
    if (!royalMatchState || !RmRoomValidSeat(seat)) return;
    total = royalMatchState->UndecidedStakes(seat);
}

void RoyalMatchRoom::GetDecidedReturn(int seat, Money& back, Money& staked) {
    if (royalMatchState && RmRoomValidSeat(seat)) royalMatchState->DecidedReturn(seat, back, staked);
}

// Whatever lies undecided on both bets goes back, confirmed or not, then both clear.
void RoyalMatchRoom::ReturnBetsToPlayer(int seat) {
    // Once an exit has paid the round, its chips are only pictures.
    if (royalMatchState && RmRoomValidSeat(seat) && !roundSettledByExit_) royalMatchState->ReturnBetsToPlayer(seat);
}
