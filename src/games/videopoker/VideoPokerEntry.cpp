/*
 * Connects the two video poker machines to the casino shell. A menu choice becomes a machine type
 * and a coin in the shell's state, and the shell is then sent to the game. For statistics, the
 * saved net is read from the player and the unsaved nets of the current visit are added to it. The
 * base class does this work, while the two subclasses supply rooms and menus and decide, through
 * CountsVisitOfRoom and CountsSavedNet, which amounts belong to them. Because both share one saved
 * block, those answers have to be changed together.
 */
#include "games/videopoker/VideoPokerEntry.h"

#include <cstring>
#include <string>

#include "casino/shell/CasinoGameEntry.h"
#include "casino/shell/CasinoMenuTable.h"
#include "casino/shell/CasinoShell.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "games/videopoker/VPMultiRoom.h"
#include "games/videopoker/VideoPokerEntryBlock.h"
#include "games/videopoker/VideoPokerEntryWords.h"
#include "games/videopoker/VideoPokerRoom.h"
#include "platform/base/DebugLog.h"
#include "shell/Player.h"
#include "shell/dialogs/StatisticsDialog.h"

namespace vp_entry_parts {

// Where the current room stands, as the statistics need it.
struct RoomNow {
    bool inGameRoom;
    int room;
};

RoomNow CurrentRoom() {
    // Room -1 matches neither machine, so without a shell the single-hand entry still counts the
    // saved net.
    if (!epoProductShell) return RoomNow{false, -1};
    return RoomNow{epoProductShell->InAGameRoom(-1), epoProductShell->GetCurrentRoomNum()};
}

// The seated player's unsaved nets while the room is current.
void VisitNets(Player* player, Money& session, Money& tournament) {
    // Zeroed first, so callers add nothing when there is no shell or player.
    session = Money{0, 0};
    tournament = Money{0, 0};
    if (epoProductShell && player) epoProductShell->GetPlayerCurrentGameStats(player, session, tournament);
}

}  // namespace vp_entry_parts

VideoPokerEntryBase::VideoPokerEntryBase(int game, int texBase, int actionMenu, int statsItem, const char* nameKey)
    : CasinoGameEntryBase(nameKey, actionMenu, kMachineSeats), game_(game), texBase_(texBase), statsItem_(statsItem) {}

int VideoPokerEntryBase::GetSizeOfGameSettings() { return kVideoPokerBlockSize; }

bool VideoPokerEntryBase::InitGameStatistics(char* block) {
    if (!block) return false;
    // The caller's block must hold at least kVideoPokerBlockSize bytes, the size
    // GetSizeOfGameSettings reports.
    std::memset(block, 0, kVideoPokerBlockSize);
    return true;
}

void VideoPokerEntryBase::ShowGameStats(StatisticsDialog* dialog, Player* player) {
    if (!dialog || !player) return;
    if (epoProductShell) epoProductShell->ShowTotalCasinoStats(dialog, player);
    Money total = ReadVideoPokerNet(player);
    const vp_entry_parts::RoomNow now = vp_entry_parts::CurrentRoom();
    if (now.inGameRoom && CountsVisitOfRoom(now.room)) {
        Money session, tournament;
        vp_entry_parts::VisitNets(player, session, tournament);
        // The page adds the session net alone; the tournament net fetched with it is not part of
        // this line.
        total = total + session;
    }
    const std::string label = GSS("SID_CASINOSTATS_TOTALNET_COLON");
    dialog->AddStandardStatsLine(0, label.c_str(), casino_game_entry::StatsMoneyText(total).c_str());
}

void VideoPokerEntryBase::HideStats(StatisticsDialog* dialog) {
    if (!dialog) return;
    if (zebText* text = dialog->GetTextItem(2)) text->SetText("$0.00");
}

void VideoPokerEntryBase::HandleStatisticsDialogMenuItemSelection(int item) {
    // Both entries open game 17's page, whichever of them received the item.
    if (item == statsItem_ && statsDialog) statsDialog->ShowStats(kVideoPokerGame);
}

void VideoPokerEntryBase::GetStatTotals(Player* player, Money* total, Money* gameplay, Money* tournament) {
    if (!player) return;
    const vp_entry_parts::RoomNow now = vp_entry_parts::CurrentRoom();
    // A false answer ends the whole count, visit nets included, so the entry adds nothing at all.
    if (!CountsSavedNet(now.inGameRoom, now.room)) return;
    // Money sums: cents carry into dollars.
    const Money saved = ReadVideoPokerNet(player);
    // The amounts are added to what the caller passes in, so totals can build up over several
    // entries; a null pointer skips that sum.
    if (total) *total = *total + saved;
    if (gameplay) *gameplay = *gameplay + saved;
    // The unsaved nets belong to the room being played, so the other games' entries stop here.
    if (!now.inGameRoom || now.room != game_) return;
    Money session, tourney;
    vp_entry_parts::VisitNets(player, session, tourney);
    // With 40 saved, a session of 5 and a tournament net of 10, total grows by 55, gameplay by 45
    // and tournament by 10.
    if (total) *total = *total + session + tourney;
    if (gameplay) *gameplay = *gameplay + session;
    if (tournament) *tournament = *tournament + tourney;
}

bool VideoPokerEntryBase::HandleMenuItemSelection(int item, int menu) {
    // A negative type means the menu is not one of this game's; false reports the selection as not
    // handled.
    const int machineType = VideoPokerMachineForMenu(game_, menu);
    if (machineType < 0 || !epoProductShell) return false;
    epoProductShell->ReturnBetsToAllPlayers();
    // Has to precede the writes to machineType and machineValue below, so that RestoreState can
    // follow a refused GoToGame. Bets are returned before the save.
    epoProductShell->SaveState();
    epoProductShell->state.machineType = machineType;
    // An item that names no coin keeps the coin word as it is.
    const int denomination = VideoPokerDenominationForItem(game_, item);
    if (denomination >= 0)
        epoProductShell->state.machineValue = denomination;
    else
        DebugString("Video poker menu %d: item %d names no coin; the coin stays %d\n", menu, item,
                    epoProductShell->state.machineValue);
    // The selection counts as handled even when the game could not be entered, hence true in both
    // cases.
    if (!epoProductShell->GoToGame(game_, -1)) epoProductShell->RestoreState();
    return true;
}

// ---- Single hand ---------------------------------------------------------------------------

VideoPokerRoomInterface::VideoPokerRoomInterface()
    : VideoPokerEntryBase(kVideoPokerGame, 3208000, 3208001, 3208027, "SID_VIDEOPOKER") {}

// Each call builds a new room and keeps no pointer to it, so the caller takes it over.
Room* VideoPokerRoomInterface::MakeRoom() { return new VideoPokerRoom; }

zebMenuItemInfo* VideoPokerRoomInterface::GetGotoMenuItems() { return VideoPokerGotoMenuItems(); }
zebMenuInfo* VideoPokerRoomInterface::GetGameMenus() { return VideoPokerGameMenus(); }
zebMenuItemInfo* VideoPokerRoomInterface::GetGameMenuItems() { return VideoPokerGameMenuItems(); }

// Its page shows both machines' visits.
bool VideoPokerRoomInterface::CountsVisitOfRoom(int room) const {
    return room == kVideoPokerGame || room == kVPMultiGame;
}

// The shared block once: here unless the multi-hand room is current.
bool VideoPokerRoomInterface::CountsSavedNet(bool inGameRoom, int room) const {
    // With some other game's room current, or none, the saved net is counted here, as the
    // multi-hand entry then answers false. Inside room 18 the answers swap: false here, true
    // there.
    if (room != kVideoPokerGame && room != kVPMultiGame) return true;
    return inGameRoom && room == kVideoPokerGame;
}

// ---- Multiple hands --------------------------------------------------------------------------

VPMultiRoomInterface::VPMultiRoomInterface()
    : VideoPokerEntryBase(kVPMultiGame, 3220000, 3220001, 3220000, "SID_VIDEOPOKER_MULTI") {}

Room* VPMultiRoomInterface::MakeRoom() { return new VPMultiRoom; }

void VPMultiRoomInterface::HandleStatisticsDialogSelectedStateChange(int id) {
    // The statistics controls belong to game 17's page, so its entry handles the change; without a
    // shell or that entry the event is dropped.
    RoomInterface* single = epoProductShell ? epoProductShell->GetRoomInterface(kVideoPokerGame) : nullptr;
    if (single) single->HandleStatisticsDialogSelectedStateChange(id);
}

void VPMultiRoomInterface::HandleStatisticsDialogSpinBoxNumberChange(int id) {
    RoomInterface* single = epoProductShell ? epoProductShell->GetRoomInterface(kVideoPokerGame) : nullptr;
    if (single) single->HandleStatisticsDialogSpinBoxNumberChange(id);
}

zebMenuItemInfo* VPMultiRoomInterface::GetGotoMenuItems() {
    // Static because the caller receives a pointer to it. The end record alone makes an empty
    // list, where a null pointer would give a table walker nothing to stop at.
    static zebMenuItemInfo none[] = {kCasinoMenuTableEnd};
    return none;
}

zebMenuInfo* VPMultiRoomInterface::GetGameMenus() { return VPMultiGameMenus(); }
zebMenuItemInfo* VPMultiRoomInterface::GetGameMenuItems() { return VPMultiGameMenuItems(); }

bool VPMultiRoomInterface::CountsVisitOfRoom(int room) const { return room == kVPMultiGame; }

bool VPMultiRoomInterface::CountsSavedNet(bool inGameRoom, int room) const {
    // Mirrors the single-hand rule: answering true anywhere else would add the shared block to the
    // casino totals twice.
    return inGameRoom && room == kVPMultiGame;
}
