// The poker room's life, seats, limits, banks and money on the table.

#include "poker/table/room/PokerRoom.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/shell/CasinoShell.h"
#include "casino/table/CasinoTutorialDialog.h"
#include "engine/core/zebShell.h"
#include "engine/text/zebStrings.h"
#include "platform/base/DebugLog.h"
#include "poker/PokerVariantTable.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/room/PokerGameSettings.h"
#include "poker/table/room/PokerRoomInterface.h"
#include "poker/table/core/PokerTableFactory.h"
#include "poker/table/tournament/PokerTournamentHistoryHost.h"
#include "poker/table/tournament/PokerTournamentTableDialogs.h"
#include "shell/Player.h"
#include "shell/Shell.h"

// Set by the constructor and cleared by the destructor, so code that may run outside a room's life
// must test it for null.
PokerRoom* roomPoker = nullptr;

namespace {

constexpr int kRoomSeats = 8;
// Indexed by room seat, not by poker seat: room seat 0 is drawn at (321, 310). The two numberings
// differ, so convert before looking up.
constexpr int kCharacterX[kRoomSeats] = {321, 14, 218, 530, 530, 530, 14, 14};
constexpr int kCharacterY[kRoomSeats] = {310, 30, 30, 30, 170, 310, 310, 170};
constexpr sPOINT kGamblerStats[kRoomSeats] = {{240, 210}, {115, 20}, {315, 20}, {360, 20},
                                              {360, 170}, {360, 310}, {115, 310}, {115, 170}};
constexpr sPOINT kActionPanelAt{340, 220};

bool RoomSeat(int seat) { return seat >= 0 && seat < kRoomSeats; }

// A player's poker block when it is whole; null otherwise.
uint8_t* PokerBlockOf(Player* player) {
    if (!player || !player->HasSettingsBlocks()) return nullptr;
    // The size must match exactly, because callers read and write all 24 bytes through the
    // returned pointer. That pointer leads into the player's own settings, so a write through it
    // changes them directly.
    if (player->GetGameSpecificSettingsSize(PokerRoomInterface::kGame) != static_cast<int>(kPokerBlockSize))
        return nullptr;
    return reinterpret_cast<uint8_t*>(player->GetGameSpecificSettings(PokerRoomInterface::kGame));
}

}  // namespace

int PokerRoom::PokerSeatOfRoomSeat(int roomSeat) {
    // Searches the seat table backwards, from room seat to poker seat. A room seat that no poker
    // seat maps to gives -1.
    for (int seat = 0; seat < PokerGame::kMaxSeats; ++seat)
        if (PokerGame::kShellPlayerOfSeat[seat] == roomSeat) return seat;
    return -1;
}

int PokerRoom::RoomSeatOfPokerSeat(int pokerSeat) {
    // The range is tested before the table is indexed, so a current player of -1 comes back as -1.
    return pokerSeat >= 0 && pokerSeat < PokerGame::kMaxSeats ? PokerGame::kShellPlayerOfSeat[pokerSeat] : -1;
}

// ---- Life ----------------------------------------------------------------------------------------------

PokerRoom::PokerRoom() {
    SetBackgroundView(kBackgroundView);
    roomPoker = this;
    // The window's title names the game played here.
    if (ZEBshell) {
        // Without a product shell the game type counts as 0. In a tournament the title is the same
        // for every variant.
        const int master = epoProductShell ? epoProductShell->state.pokerGameType : 0;
        const char* name = InOrEnteringATournament() ? "SID_POKERTOURNAMENT" : PokerGameNameTextId(master);
        if (name && *name) ZEBshell->SetGameName(GSS(name));
    }
}

PokerRoom::~PokerRoom() {
    // The script's sub-scripts may still hold the table: they go first.
    if (roomScript_) roomScript_->SetScript(nullptr);
    // The table holds a plain pointer to the action panel, so it is cleared before the panel dies.
    // Both panels were made from the table and must go before it does.
    if (table_) table_->SetActionPanel(nullptr);
    actionPanel_.reset();
    discardPanel_.reset();
    table_.reset();
    // Another room may already have put itself here; its pointer must not be wiped by the old
    // room's end.
    if (roomPoker == this) roomPoker = nullptr;
    DeletePokerTournamentTableDialogs();
    // Whatever was played here, the history files end the session closed.
    PokerTournament_CloseSession();
    PokerTournament_ReleaseHalf();
    if (ZEBshell) ZEBshell->SetGameName(nullptr);
}

void PokerRoom::Init() {
    CasinoRoom::Init();
    PossiblyStartTournament();
    if (tutorialDialog) tutorialDialog->ClearTutorialInfo();
    table_.reset();
    // The room keeps a plain pointer for its own calls and hands the script over with SetScript.
    // The table is not made here: it stays null until SetupGame runs, which is why the methods
    // below test it.
    roomScript_ = new RoomPokerScript;
    SetScript(roomScript_);
}

void PokerRoom::SetupGame() {
    table_ = std::make_unique<PokerGame>();
    table_->Init();
}

void PokerRoom::SetupPlayers() {
    if (!table_) return;
    for (int seat = table_->GetNumberOfPlayersAtTable() - 1; seat >= 0; --seat) {
        PokerPlayer* poker = table_->GetPokerPlayer(seat);
        if (!poker) continue;
        const int roomSeat = RoomSeatOfPokerSeat(seat);
        Player* shellPlayer = TheShell() ? TheShell()->GetPlayer(roomSeat) : nullptr;
        // The type and the status are both set, so an empty chair is neither shown as a player nor
        // dealt with as one.
        if (!shellPlayer || shellPlayer->IsEmpty()) {
            poker->SetPlayerType(PokerSeatView::EMPTY);
            poker->SetPlayerStatus(PokerSeatView::NOTPLAYING);
        } else {
            ShowBankOnPlaque(roomSeat, false);
        }
    }
}

void PokerRoom::MakePanels() {
    if (!table_) return;
    PokerTableFactory& factory = ThePokerTableFactory();
    actionPanel_.reset(factory.MakeActionPanel(*table_));
    // The table borrows the panel while the room keeps ownership. A null panel from the factory is
    // passed on as well, so the table never keeps an earlier one.
    table_->SetActionPanel(actionPanel_.get());
    if (actionPanel_) {
        actionPanel_->Posn(kActionPanelAt.x, kActionPanelAt.y);
        actionPanel_->Hide();
        actionPanel_->Init();
    }
    discardPanel_.reset(factory.MakeDiscardPanel(*table_));
    if (discardPanel_) {
        discardPanel_->Hide();
        discardPanel_->Init();
    }
}

void PokerRoom::KillScript() {
    if (!roomScript_) return;
    // Drops the running sub-script first, then any state change still queued, so that the room
    // script does not move on to another step of the hand.
    roomScript_->SetScript(nullptr);
    roomScript_->UnSetNextState();
    if (Shell* s = TheShell()) s->StopAllTalkingNoCue();
}

// ---- Seats and players ------------------------------------------------------------------------------------

bool PokerRoom::PreGame() {
    // Counts as before the game when there is no table or nothing is dealt. After a deal it is
    // still true while the deal panel shows or when the table has none.
    if (!table_ || !handDealt_) return true;
    PokerDealPanel* deal = table_->GetDealPanel();
    return !deal || deal->IsShowing();
}

bool PokerRoom::WantToShowThePlayerOnTheScreen() {
    return !(epoProductShell && epoProductShell->state.bEnteringTournament);
}

bool PokerRoom::DontAllowPlayerChangesInSettingsDialog() {
    return InOrEnteringATournament() || CasinoRoom::DontAllowPlayerChangesInSettingsDialog();
}

void PokerRoom::HandlePlayerChange(bool, CIDEnum cid) {
    if (Shell* s = TheShell()) s->StopAllTalkingWithCue();
    SetupPlayers();
    if (cid == NOBODY || !table_) return;
    // Looks through every poker seat for the character that changed and starts his strategy
    // afresh. The shell's players are stored by room seat, hence the conversion.
    for (int seat = 0; seat < table_->GetNumberOfPlayersAtTable(); ++seat) {
        Player* p = TheShell() ? TheShell()->GetPlayer(RoomSeatOfPokerSeat(seat)) : nullptr;
        if (p && p->GetAIID() == cid)
            if (PokerPlayer* poker = table_->GetPokerPlayer(seat)) poker->SetStrategyInit();
    }
}

void PokerRoom::SetPlayer(int seat, Player* player) {
    // Null is tested before the character is asked for. An empty seat or a change that
    // HandlePrePlayerChange turns down takes the plain room path, with no strategy reset.
    if (!player || player->GetAIID() == NOBODY || !HandlePrePlayerChange(seat, player, false)) {
        Room::SetPlayer(seat, player);
        return;
    }
    // The old character must be read before Room::SetPlayer, which puts the new player in the
    // seat.
    Player* before = TheShell() ? TheShell()->GetPlayer(seat) : nullptr;
    const CIDEnum previous = before ? before->GetAIID() : NOBODY;
    const CIDEnum now = player->GetAIID();
    Room::SetPlayer(seat, player);
    // The same character sitting down again keeps the strategy he was playing.
    if (now == previous || !table_) return;
    if (PokerPlayer* poker = table_->GetPokerPlayer(PokerSeatOfRoomSeat(seat))) poker->SetStrategyInit();
}

int PokerRoom::GetCharacterX(int seat) { return RoomSeat(seat) ? kCharacterX[seat] : 0; }
int PokerRoom::GetCharacterY(int seat) { return RoomSeat(seat) ? kCharacterY[seat] : 0; }

sPOINT PokerRoom::GetGamblerStatsPosition(int seat) {
    if (!RoomSeat(seat)) {
        OSAssertNamed("seat <= 7");
        return sPOINT{0, 0};
    }
    return kGamblerStats[seat];
}

CasinoPlayer* PokerRoom::GetCurPlayer() {
    if (!table_) return nullptr;
    // The table counts in poker seats and the shell in room seats. With nobody to act the
    // conversion gives -1 and the result is null.
    const int roomSeat = RoomSeatOfPokerSeat(table_->GetCurrentPlayer());
    return roomSeat >= 0 ? ::GetPlayer(roomSeat) : nullptr;
}

// ---- Limits, banks and money -------------------------------------------------------------------------------

void PokerRoom::GetTableLimits(int* min, int* max) {
    int lo = 0;
    int hi = 0;
    // At a regular table the upper limit is twice the chosen minimum: 25 gives 25 and 50. Without
    // a product shell both are 0.
    if (!InOrEnteringATournament()) {
        lo = epoProductShell ? epoProductShell->state.tableMinimum : 0;
        hi = 2 * lo;
    } else if (table_ && table_->GetCurrentTournament() >= 0) {
        // Every buy-in plays its own schedule of minimum bets.
        lo = table_->GetTournamentMinBet();
        hi = 2 * lo;
    } else {
        // No tournament runs on the table yet, so the buy-in alone picks the limits. An unlisted
        // buy-in leaves both at 0.
        const int buyIn = GetTournamentBuyIn();
        switch (buyIn) {
            case 1000: lo = 25; break;
            case 5000: lo = 100; break;
            case 25000: lo = 500; break;
            case 100000: lo = 2500; break;
            case 500000: lo = 10000; break;
            default: break;
        }
        hi = 2 * lo;
        const int master = epoProductShell ? epoProductShell->state.pokerGameType : 0;
        // Game types 5 and 6 play for doubled limits: a buy-in of 1000 gives 50 and 100 instead of
        // 25 and 50. The 5000 buy-in is the exception, with 250 and 500 where doubling would give
        // 200 and 400.
        if (master == 5 || master == 6) {
            if (buyIn == 5000) {
                lo = 250;
                hi = 500;
            } else {
                lo *= 2;
                hi *= 2;
            }
        }
    }
    if (min) *min = lo;
    if (max) *max = hi;
}

void PokerRoom::SetInitialBankForPlayer(CasinoPlayer* player) {
    if (!player) return;
    if (InOrEnteringATournament()) {
        CasinoRoom::SetInitialBankForPlayer(player);
        // The human's whole bank is set aside until the table takes the fee
        // or restores his saved stack: left in the bank as well, a way out
        // before then (a quit while a notice holds the room at its start)
        // would give it back twice.
        if (player->IsHuman()) player->SetBank(Money{0, 0});
    } else if (!player->IsHuman()) {
        int min = 0;
        GetTableLimits(&min, nullptr);
        // Computer players get 200 times the minimum at 5 and 25, and 100 times at 250 and 1000.
        // At another minimum they keep the bank they have.
        switch (min) {
            case 5: player->SetBank(Money{1000, 0}); break;
            case 25: player->SetBank(Money{5000, 0}); break;
            case 250: player->SetBank(Money{25000, 0}); break;
            case 1000: player->SetBank(Money{100000, 0}); break;
            default: break;
        }
    }
    // Both marks are taken last, after the bank has its final value for the sitting; in a
    // tournament the human's therefore start from zero.
    player->startBank = player->GetBank();
    player->lowestBank = player->GetBank();
}

void PokerRoom::HumanOutOfMoneyMadeChoice() {
    if (table_) table_->TryToPutHumanBackIntoGame();
}

void PokerRoom::GetTotalBet(int seat, Money& total) {
    // Cleared before the early returns, so a caller gets zero, not an old amount, for a missing
    // table or a seat outside the game.
    total = Money{0, 0};
    if (!table_) return;
    const int pokerSeat = PokerSeatOfRoomSeat(seat);
    if (pokerSeat < 0 || pokerSeat >= table_->GetNumberOfPlayersAtTable()) return;
    // Chips folded or in a decided hand are no stake: every way out pays
    // that hand as its showdown would.
    total.dollars = static_cast<int32_t>(table_->GetUndecidedChips(pokerSeat));
}

void PokerRoom::SaveTournamentNet(int seat) {
    CasinoPlayer* player = ::GetPlayer(seat);
    uint8_t* block = PokerBlockOf(player);
    if (!block) return;
    // The whole block is read, changed and written back, so the seats, the reserved bytes and the
    // other net survive. Damaged fields are stored back as defaults.
    PokerGameSettings s = ReadPokerBlock(block, kPokerBlockSize, PokerRoomInterface::DefaultBlock());
    BookTournamentNetDue(s);
    WritePokerBlock(s, block);
    player->SaveSettingsToFile();
}

void PokerRoom::SaveRegularNet(int seat) {
    CasinoPlayer* player = ::GetPlayer(seat);
    uint8_t* block = PokerBlockOf(player);
    if (!block) return;
    PokerGameSettings s = ReadPokerBlock(block, kPokerBlockSize, PokerRoomInterface::DefaultBlock());
    Money net{0, 0};
    player->GetNet(net);
    // Adds this sitting's net to the saved one; the seats and the tutor's character go back
    // unchanged.
    s.gamePlayNet = s.gamePlayNet + net;
    // A tournament's way out may have ended the tournament before the seats
    // are cleared: what it owes the tournament net is booked all the same.
    BookTournamentNetDue(s);
    WritePokerBlock(s, block);
    player->SaveSettingsToFile();
}

void PokerRoom::BookTournamentNetDue(PokerGameSettings& s) {
    if (!table_) return;
    // Taking the amount also clears it at the table, so it is booked once. Both callers first make
    // sure there is a block to write to, or the amount would be taken and lost.
    const int64_t due = table_->TakeTournamentNetDue();
    s.tournamentNet = s.tournamentNet + Money{static_cast<int32_t>(due), 0};
}
