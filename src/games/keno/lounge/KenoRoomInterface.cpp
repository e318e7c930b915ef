#include "games/keno/lounge/KenoRoomInterface.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "games/keno/lounge/KenoRoom.h"
#include "casino/shell/CasinoGameEntry.h"
#include "casino/shell/CasinoShell.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/base/ByteReader.h"
#include "shell/Player.h"
#include "shell/dialogs/StatisticsDialog.h"

namespace {
constexpr int kKenoEntryGotoMenus[] = {100030, 100031};
const char* const kKenoEntryNoArchives[] = {""};

zebMenuInfo KenoEntryMenu(int32_t id, std::initializer_list<int32_t> items) {
    zebMenuInfo menu{};
    menu.menuID = id;
    for (int32_t& item : menu.itemIDs) item = zebMenuItemInfo::kEnd;
    int i = 0;
    for (int32_t item : items) menu.itemIDs[i++] = item;
    return menu;
}

const zebMenuItemInfo kKenoEntryEnd{zebMenuItemInfo::kEnd, "SID_GENERIC_EMPTY", -1, 0};
}  // namespace

Room* KenoRoomInterface::MakeRoom() { return new KenoRoom; }

bool KenoRoomInterface::GetGameName(char* buffer) {
    if (!buffer) return false;
    std::snprintf(buffer, casino_game_entry::kGameNameBufferSize, "%s", GSS("SID_KENO"));
    return true;
}

const char* KenoRoomInterface::GetGameName() {
    std::snprintf(name_, sizeof name_, "%s", GSS("SID_KENO"));
    return name_;
}

const char* const* KenoRoomInterface::GetResourcePaths() {
    // The pack's keno folder and its "optional" subfolder.
    std::string pack;
    if (epoProductShell) {
        const char* const* paths = epoProductShell->GetResourcePaths();
        if (paths && paths[0]) pack = paths[0];
    }
    if (!pack.empty() && pack.back() != '/') pack += '/';
    folders_[0] = pack + "keno/";
    folders_[1] = pack + "keno/optional/";
    folderList_[0] = folders_[0].c_str();
    folderList_[1] = folders_[1].c_str();
    folderList_[2] = "";
    return folderList_;
}

const char* const* KenoRoomInterface::GetPrfNames() { return kKenoEntryNoArchives; }

bool KenoRoomInterface::GetGamePlayerCounts(PlayerCounts* counts, int) {
    return casino_game_entry::SeatCounts(counts, 1);
}

bool KenoRoomInterface::InitGameStatistics(char* block) {
    if (!block) return false;
    std::memset(block, 0, kBlockSize);
    return true;
}

Money KenoRoomInterface::KenoNet(Player* player) {
    if (!player || !player->HasSettingsBlocks()) return Money{0, 0};
    if (player->GetGameSpecificSettingsSize(kGame) < kBlockSize) return Money{0, 0};
    const char* block = player->GetGameSpecificSettings(kGame);
    if (!block) return Money{0, 0};
    ByteReader in(block, kBlockSize, ByteOrder::Big);
    return ReadMoney(in);
}

void KenoRoomInterface::ShowGameStats(StatisticsDialog* dialog, Player* player) {
    if (!dialog || !player) return;
    if (epoProductShell) epoProductShell->ShowTotalCasinoStats(dialog, player);
    Money session, tournament;
    casino_game_entry::RunningNets(kGame, player, session, tournament);
    const Money total = KenoNet(player) + session;
    const std::string label = GSS("SID_CASINOSTATS_TOTALNET_COLON");
    dialog->AddStandardStatsLine(0, label.c_str(), casino_game_entry::StatsMoneyText(total).c_str());
}

void KenoRoomInterface::HideStats(StatisticsDialog* dialog) {
    if (!dialog) return;
    if (zebText* text = dialog->GetTextItem(2)) text->SetText("$0.00");
}

void KenoRoomInterface::HandleStatisticsDialogMenuItemSelection(int item) {
    if (item == kGotoItem && statsDialog) statsDialog->ShowStats(kGame);
}

bool KenoRoomInterface::HandleMenuItemSelection(int item, int menu) {
    bool gotoMenu = false;
    for (int m : kKenoEntryGotoMenus) gotoMenu = gotoMenu || m == menu;
    if (!gotoMenu || item != kRoomItem || !epoProductShell) return false;
    epoProductShell->GoToGame(kGame, -1);
    return true;
}

void KenoRoomInterface::GetStatTotals(Player* player, Money* total, Money* gameplay, Money* tournament) {
    if (!player) return;
    // Sums as money: cents carry into dollars.
    const Money net = KenoNet(player);
    if (total) *total = *total + net;
    if (gameplay) *gameplay = *gameplay + net;
    Money session, tourney;
    casino_game_entry::RunningNets(kGame, player, session, tourney);
    if (total) *total = *total + session + tourney;
    if (gameplay) *gameplay = *gameplay + session;
    if (tournament) *tournament = *tournament + tourney;
}

zebMenuItemInfo* KenoRoomInterface::GetGotoMenuItems() {
    static std::vector<zebMenuItemInfo> items = {
        {kGotoItem, "SID_KENO", kGotoItem, 0},
        kKenoEntryEnd,
    };
    return items.data();
}

zebMenuInfo* KenoRoomInterface::GetGameMenus() {
    static std::vector<zebMenuInfo> menus = {
        KenoEntryMenu(kGotoItem, {kRoomItem, kTicketsItem}),
        KenoEntryMenu(kIntervalMenu, {3203005, 3203006, 3203007, 3203008}),
        KenoEntryMenu(kMarkingMenu, {3203009, 3203010, 3203011, 3203012, 3203013, 3203014, 3203015}),
        KenoEntryMenu(zebMenuItemInfo::kEnd, {}),
    };
    return menus.data();
}

zebMenuItemInfo* KenoRoomInterface::GetGameMenuItems() {
    static std::vector<zebMenuItemInfo> items = {
        {kRoomItem, "SID_KENO_ROOM", -1, 0},
        {kTicketsItem, "SID_KENO_TICKETS_ELLIPSIS", -1, 0},
        {3203005, "SID_CASINO_MENU_KENO_2MIN", -1, 0},
        {3203006, "SID_CASINO_MENU_KENO_5MIN", -1, 0},
        {3203007, "SID_CASINO_MENU_KENO_10MIN", -1, 0},
        {3203008, "SID_CASINO_MENU_KENO_QUICKPLAY", -1, 0},
        {3203009, "SID_CASINO_MENU_KENO_MARK_NONE", -1, 0},
        {3203010, "SID_CASINO_MENU_KENO_MARK_5", -1, 0},
        {3203011, "SID_CASINO_MENU_KENO_MARK_10", -1, 0},
        {3203012, "SID_CASINO_MENU_KENO_MARK_20", -1, 0},
        {3203013, "SID_CASINO_MENU_KENO_MARK_EDGE", -1, 0},
        {3203014, "SID_CASINO_MENU_KENO_MARK_TB", -1, 0},
        {3203015, "SID_CASINO_MENU_KENO_MARK_LR", -1, 0},
        kKenoEntryEnd,
    };
    return items.data();
}
