#include "games/videoblackjack/VideoBlackjackEntry.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "casino/shell/CasinoGameEntry.h"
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
    session = Money{0, 0};
    tournament = Money{0, 0};
    if (!epoProductShell || !player) return false;
    if (!epoProductShell->InAGameRoom(-1) || epoProductShell->GetCurrentRoomNum() != kVideoBlackjackGame) return false;
    epoProductShell->GetPlayerCurrentGameStats(player, session, tournament);
    return true;
}

zebMenuInfo Menu(int32_t id, std::initializer_list<int32_t> items) {
    zebMenuInfo menu{};
    menu.menuID = id;
    for (int32_t& item : menu.itemIDs) item = zebMenuItemInfo::kEnd;
    int i = 0;
    for (int32_t item : items) menu.itemIDs[i++] = item;
    return menu;
}

const zebMenuItemInfo kEnd{zebMenuItemInfo::kEnd, "SID_GENERIC_EMPTY", -1, 0};

}  // namespace

Room* VideoBlackjackRoomInterface::MakeRoom() { return new VideoBlackjackRoom; }

bool VideoBlackjackRoomInterface::GetGameName(char* buffer) {
    if (!buffer) return false;
    std::snprintf(buffer, casino_game_entry::kGameNameBufferSize, "%s", GetGameName());
    return true;
}

const char* VideoBlackjackRoomInterface::GetGameName() {
    std::snprintf(name_, sizeof name_, "%s", GSS("SID_VIDEOBLACKJACK"));
    return name_;
}

int VideoBlackjackRoomInterface::GetGameTexBase() { return kVideoBlackjackTexBase; }

// Everything is in the pack: no folders or archives of its own.
const char* const* VideoBlackjackRoomInterface::GetResourcePaths() { return casino_game_entry::NoFolders(); }
const char* const* VideoBlackjackRoomInterface::GetPrfNames() { return casino_game_entry::NoFolders(); }

bool VideoBlackjackRoomInterface::GetGamePlayerCounts(PlayerCounts* counts, int) {
    if (!counts) return false;
    *counts = PlayerCounts{1, 1, 1, 1, 1, 0, 0};
    return true;
}

int VideoBlackjackRoomInterface::GetSizeOfGameSettings() { return kVideoBlackjackBlockSize; }

bool VideoBlackjackRoomInterface::InitGameStatistics(char* block) {
    if (!block) return false;
    std::memset(block, 0, kVideoBlackjackBlockSize);
    return true;
}

void VideoBlackjackRoomInterface::ShowGameStats(StatisticsDialog* dialog, Player* player) {
    if (!dialog || !player) return;
    if (epoProductShell) epoProductShell->ShowTotalCasinoStats(dialog, player);
    Money session, tournament;
    VisitNets(player, session, tournament);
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
    if (total) *total = *total + saved;
    if (gameplay) *gameplay = *gameplay + saved;
    Money session, tourney;
    if (!VisitNets(player, session, tourney)) return;
    if (total) *total = *total + session + tourney;
    if (gameplay) *gameplay = *gameplay + session;
    if (tournament) *tournament = *tournament + tourney;
}

zebMenuButtonInfo* VideoBlackjackRoomInterface::GetGameMenuButtonInfo(int menu) {
    if (menu != kVBMenuActions) return nullptr;
    return casino_game_entry::ActionsMenuButton(kVBMenuActions, button_, buttonFilled_);
}

bool VideoBlackjackRoomInterface::HandleMenuItemSelection(int item, int menu) {
    const int machineType = VideoBlackjackMachineForMenu(menu);
    if (machineType < 0 || !epoProductShell) return false;
    epoProductShell->ReturnBetsToAllPlayers();
    epoProductShell->SaveState();
    epoProductShell->state.machineType = machineType;
    int denomination = VideoBlackjackDenominationForItem(item);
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
    static std::vector<zebMenuItemInfo> items = {
        {kVBMenuNavigation, "SID_VIDEOBLACKJACK", kVBMenuNavigation, 0},
        kEnd,
    };
    return items.data();
}

zebMenuInfo* VideoBlackjackRoomInterface::GetGameMenus() {
    static std::vector<zebMenuInfo> menus = [] {
        const std::initializer_list<int32_t> coins = {kVBItemOneDollar, kVBItemFiveDollars, kVBItemTwentyFiveDollars,
                                                      kVBItemHundredDollars};
        return std::vector<zebMenuInfo>{
            Menu(kVBMenuNavigation, {kVBMenuClassic, kVBMenuSuper}),
            Menu(kVBMenuClassic, coins),
            Menu(kVBMenuSuper, coins),
            Menu(kVBMenuActions,
                 {kVBItemBetOne, kVBItemBetMax, kVBItemCashOut, zebMenuItemInfo::kDivider, kVBItemDeal, kVBItemHit,
                  kVBItemStand, kVBItemDouble, kVBItemSplit, zebMenuItemInfo::kDivider, kVBItemYes, kVBItemNo}),
            Menu(zebMenuItemInfo::kEnd, {}),
        };
    }();
    return menus.data();
}

zebMenuItemInfo* VideoBlackjackRoomInterface::GetGameMenuItems() {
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
        kEnd,
    };
    return items.data();
}
