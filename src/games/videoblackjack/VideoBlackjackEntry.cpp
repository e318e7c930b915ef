/*
 * Ties video blackjack to the casino shell: it makes the room, clears the saved statistics block,
 * reports the player's winnings and turns menu choices into a move to a machine. Winnings come
 * from two places, the saved net and the nets of the current visit, which VisitNets takes from the
 * shell only while this game is the open room. A menu choice travels through the shell's state,
 * where the machine type and coin are set before GoToGame is called.
 */
#include "games/videoblackjack/VideoBlackjackEntry.h"

#include <cstring>
#include <string>
#include <vector>

#include "casino/shell/CasinoGameEntry.h"
#include "casino/shell/CasinoMenuTable.h"
#include "casino/shell/CasinoShell.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "games/videoblackjack/VideoBlackjackNet.h"
#include "games/videoblackjack/VideoBlackjackRoom.h"
#include "games/videoblackjack/VideoBlackjackTypes.h"
#include "games/videoblackjack/VideoBlackjackWords.h"
#include "platform/base/DebugLog.h"
#include "shell/Player.h"
#include "shell/dialogs/StatisticsDialog.h"

namespace {

// The seated player's unsaved nets while video blackjack is the room.
bool VisitNets(Player* player, Money& session, Money& tournament) {
    // Both are zeroed before any return, so a caller may add them without looking at the result,
    // as ShowGameStats does.
    session = Money{0, 0};
    tournament = Money{0, 0};
    if (!epoProductShell || !player) return false;
    // The shell reports on the current game, so in another room its figures would be counted as
    // video blackjack's.
    if (!epoProductShell->InAGameRoom(-1) || epoProductShell->GetCurrentRoomNum() != kVideoBlackjackGame) return false;
    epoProductShell->GetPlayerCurrentGameStats(player, session, tournament);
    return true;
}

}  // namespace

VideoBlackjackRoomInterface::VideoBlackjackRoomInterface()
    : CasinoGameEntryBase("SID_VIDEOBLACKJACK", kVBMenuActions, kMachineSeats) {}

// The new room goes to the caller; no pointer to it is kept here.
Room* VideoBlackjackRoomInterface::MakeRoom() { return new VideoBlackjackRoom; }

int VideoBlackjackRoomInterface::GetGameTexBase() { return kVideoBlackjackTexBase; }

int VideoBlackjackRoomInterface::GetSizeOfGameSettings() { return kVideoBlackjackBlockSize; }

bool VideoBlackjackRoomInterface::InitGameStatistics(char* block) {
    if (!block) return false;
    // The block must be at least as long as GetSizeOfGameSettings reports, since that many bytes
    // are cleared.
    std::memset(block, 0, kVideoBlackjackBlockSize);
    return true;
}

void VideoBlackjackRoomInterface::ShowGameStats(StatisticsDialog* dialog, Player* player) {
    if (!dialog || !player) return;
    if (epoProductShell) epoProductShell->ShowTotalCasinoStats(dialog, player);
    Money session, tournament;
    VisitNets(player, session, tournament);
    // Only the saved net and the session go into this line, not the tournament net: 120 saved and
    // a session of -20 give 100.
    const Money total = ReadVideoBlackjackNet(player) + session;
    const std::string label = GSS("SID_CASINOSTATS_TOTALNET_COLON");
    dialog->AddStandardStatsLine(0, label.c_str(), casino_game_entry::StatsMoneyText(total).c_str());
}

void VideoBlackjackRoomInterface::HideStats(StatisticsDialog* dialog) {
    if (!dialog) return;
    if (zebText* text = dialog->GetTextItem(2)) text->SetText("$0.00");
}

void VideoBlackjackRoomInterface::HandleStatisticsDialogMenuItemSelection(int item) {
    if (item == kVBMenuNavigation && statsDialog) statsDialog->ShowStats(kVideoBlackjackGame);
}

void VideoBlackjackRoomInterface::GetStatTotals(Player* player, Money* total, Money* gameplay, Money* tournament) {
    if (!player) return;
    // Money sums: cents carry into dollars.
    const Money saved = ReadVideoBlackjackNet(player);
    // The sums are added to what the caller already holds, so the caller must set starting values.
    // Any of the three pointers may be null.
    if (total) *total = *total + saved;
    if (gameplay) *gameplay = *gameplay + saved;
    Money session, tourney;
    // Outside the game's room there is no visit to count and the saved net stands alone.
    if (!VisitNets(player, session, tourney)) return;
    // With 100 saved, a session of 20 and a tournament net of -5, total grows by 115, gameplay by
    // 120 and tournament by -5.
    if (total) *total = *total + session + tourney;
    if (gameplay) *gameplay = *gameplay + session;
    if (tournament) *tournament = *tournament + tourney;
}

bool VideoBlackjackRoomInterface::HandleMenuItemSelection(int item, int menu) {
    const int machineType = VideoBlackjackMachineForMenu(menu);
    // A negative machine type means the menu is not one of the machines'; false is returned before
    // anything has changed.
    if (machineType < 0 || !epoProductShell) return false;
    epoProductShell->ReturnBetsToAllPlayers();
    // The save has to come before the machine type and coin are overwritten, so that RestoreState
    // can undo them if GoToGame refuses.
    epoProductShell->SaveState();
    epoProductShell->state.machineType = machineType;
    int denomination = VideoBlackjackDenominationForItem(item);
    // An item that names no coin does not stop the move; the default coin is played instead.
    if (denomination < 0) {
        DebugString("Video blackjack menu %d: item %d names no coin; playing $1\n", menu, item);
        denomination = kVBDefaultDenomination;
    }
    epoProductShell->state.machineValue = denomination;
    if (!epoProductShell->GoToGame(kVideoBlackjackGame, -1)) epoProductShell->RestoreState();
    return true;
}

// ---- Menus ------------------------------------------------------------------------------------------

zebMenuItemInfo* VideoBlackjackRoomInterface::GetGotoMenuItems() {
    // The table is static because the caller gets a bare pointer into it. No count goes with it,
    // so the end entry must stay last.
    static std::vector<zebMenuItemInfo> items = {
        {kVBMenuNavigation, "SID_VIDEOBLACKJACK", kVBMenuNavigation, 0},
        kCasinoMenuTableEnd,
    };
    return items.data();
}

zebMenuInfo* VideoBlackjackRoomInterface::GetGameMenus() {
    static std::vector<zebMenuInfo> menus = [] {
        // Both machines offer the same coin items, so an item alone does not tell which machine
        // was meant. HandleMenuItemSelection takes that from the menu number.
        const std::vector<int32_t> coins = {kVBItemOneDollar, kVBItemFiveDollars, kVBItemTwentyFiveDollars,
                                            kVBItemHundredDollars};
        return std::vector<zebMenuInfo>{
            CasinoMenuTableMenu(kVBMenuNavigation, {kVBMenuClassic, kVBMenuSuper}),
            CasinoMenuTableMenu(kVBMenuClassic, coins),
            CasinoMenuTableMenu(kVBMenuSuper, coins),
            CasinoMenuTableMenu(kVBMenuActions,
                                {kVBItemBetOne, kVBItemBetMax, kVBItemCashOut, zebMenuItemInfo::kDivider, kVBItemDeal,
                                 kVBItemHit, kVBItemStand, kVBItemDouble, kVBItemSplit, zebMenuItemInfo::kDivider,
                                 kVBItemYes, kVBItemNo}),
            CasinoMenuTableMenu(zebMenuItemInfo::kEnd, {}),
        };
    }();
    return menus.data();
}

zebMenuItemInfo* VideoBlackjackRoomInterface::GetGameMenuItems() {
    // Each item number listed in GetGameMenus, dividers aside, has its entry here, so a new item
    // has to be added in both places.
    static std::vector<zebMenuItemInfo> items = {
        {kVBMenuClassic, "SID_VB_CLASSIC", kVBMenuClassic, 0},
        {kVBMenuSuper, "SID_VB_SUPER", kVBMenuSuper, 0},
        {kVBItemOneDollar, "SID_VB_1DOLLAR", -1, 0},
        {kVBItemFiveDollars, "SID_VB_5DOLLARS", -1, 0},
        {kVBItemTwentyFiveDollars, "SID_VB_25DOLLARS", -1, 0},
        {kVBItemHundredDollars, "SID_VB_100DOLLARS", -1, 0},
        {kVBItemBetOne, "SID_VIDEOBLACKJACK_BETONE", -1, 'B'},
        {kVBItemBetMax, "SID_VIDEOBLACKJACK_BETMAX", -1, 'M'},
        {kVBItemCashOut, "SID_VIDEOBLACKJACK_CASHOUT", -1, 'C'},
        {kVBItemDeal, "SID_VIDEOBLACKJACK_DEAL", -1, 13},
        {kVBItemHit, "SID_VIDEOBLACKJACK_HIT", -1, 'H'},
        {kVBItemStand, "SID_VIDEOBLACKJACK_STAND", -1, 'S'},
        {kVBItemDouble, "SID_VIDEOBLACKJACK_DOUBLEDOWN", -1, 'D'},
        {kVBItemSplit, "SID_VIDEOBLACKJACK_SPLIT", -1, 'P'},
        {kVBItemYes, "SID_VIDEOBLACKJACK_YES", -1, 'Y'},
        {kVBItemNo, "SID_VIDEOBLACKJACK_NO", -1, 'N'},
        kCasinoMenuTableEnd,
    };
    return items.data();
}
