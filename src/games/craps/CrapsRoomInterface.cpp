#include "games/craps/CrapsRoomInterface.h"

#include <cstring>
#include <vector>

#include "casino/shell/CasinoGameEntry.h"
#include "casino/shell/CasinoMenuTable.h"
#include "games/craps/CrapsRoom.h"
#include "games/craps/CrapsSettings.h"
#include "shell/Player.h"

namespace {

// The options end where the nets begin.
constexpr size_t kCrapsOptionBytes = 28;

CrapsSettings CrapsEntryBlock(Player* player) {
    if (!player) return CrapsSettings{};
    const int size = player->GetGameSpecificSettingsSize(kCrapsGameNumber);
    const char* block = size > 0 ? player->GetGameSpecificSettings(kCrapsGameNumber) : nullptr;
    return DecodeCrapsSettings(reinterpret_cast<const uint8_t*>(block), block ? static_cast<size_t>(size) : 0);
}

}  // namespace

CrapsRoomInterface::CrapsRoomInterface() : CasinoTableGameEntry({kGame, kGameMenu, kActionsMenu, "SID_CRAPS", false}) {}

Room* CrapsRoomInterface::MakeRoom() { return new CrapsRoom; }

int CrapsRoomInterface::GetSizeOfGameSettings() { return static_cast<int>(kCrapsSettingsSize); }

bool CrapsRoomInterface::InitGameOptions(char* block) {
    if (!block) return false;
    uint8_t bytes[kCrapsSettingsSize];
    InitCrapsGameOptions(bytes);
    std::memcpy(block, bytes, kCrapsOptionBytes);
    return true;
}

bool CrapsRoomInterface::RestoreHostsGameSpecificSettings(char* block) {
    return block && casino_game_entry::RestoreHostOptions(GetHost(), kGame, block, kCrapsSettingsSize, kCrapsOptionBytes);
}

bool CrapsRoomInterface::InitGameStatistics(char* block) {
    if (!block) return false;
    std::memset(block + kCrapsOptionBytes, 0, kCrapsSettingsSize - kCrapsOptionBytes);
    return true;
}

void CrapsRoomInterface::ShowGameStats(StatisticsDialog* dialog, Player* player) {
    if (!dialog || !player) return;
    const CrapsSettings s = CrapsEntryBlock(player);
    casino_game_entry::ShowNetStats(dialog, player, kGame, s.regularNet, s.tournamentNet);
}

void CrapsRoomInterface::HideStats(StatisticsDialog* dialog) { casino_game_entry::HideNetStats(dialog, 3); }

void CrapsRoomInterface::GetStatTotals(Player* player, Money* total, Money* regular, Money* tournament) {
    if (!player) return;
    const CrapsSettings s = CrapsEntryBlock(player);
    casino_game_entry::AddStatTotals(kGame, player, s.regularNet, s.tournamentNet, total, regular, tournament);
}

zebMenuItemInfo* CrapsRoomInterface::GetGotoMenuItems() { return CrapsGotoMenuItems(); }
zebMenuInfo* CrapsRoomInterface::GetGameMenus() { return CrapsGameMenus(); }
zebMenuItemInfo* CrapsRoomInterface::GetGameMenuItems() { return CrapsGameMenuItems(); }

zebMenuInfo* CrapsGameMenus() {
    using E = CrapsRoomInterface;
    static std::vector<zebMenuInfo> menus = {
        CasinoMenuTableMenu(E::kGameMenu, {5010, 5011, 5012, 5013, zebMenuItemInfo::kDivider, E::kTournamentItem}),
        CasinoMenuTableMenu(E::kActionsMenu, {E::kPlaceLastBetItem, E::kRollItem}),
        CasinoMenuTableMenu(E::kFreeOddsMenu, {3202005, 3202006, 3202007, 3202008, 3202009}),
        CasinoMenuTableMenu(zebMenuItemInfo::kEnd, {}),
    };
    return menus.data();
}

zebMenuItemInfo* CrapsGameMenuItems() {
    using E = CrapsRoomInterface;
    static std::vector<zebMenuItemInfo> items = {
        {5010, "SID_CASINO_MENU_5MIN", -1, 0},
        {5011, "SID_CASINO_MENU_10MIN", -1, 0},
        {5012, "SID_CASINO_MENU_25MIN", -1, 0},
        {5013, "SID_CASINO_MENU_100MIN", -1, 0},
        {E::kTournamentItem, "SID_CASINO_TOURNAMENT", -1, 0},
        {E::kPlaceLastBetItem, "SID_CRAPS_PLACELASTBET", -1, 'P'},
        {E::kRollItem, "SID_CRAPS_ROLL", -1, 'R'},
        {3202005, "SID_CASINO_MENU_CRAPS_FREEODDS_1", -1, 0},
        {3202006, "SID_CASINO_MENU_CRAPS_FREEODDS_2", -1, 0},
        {3202007, "SID_CASINO_MENU_CRAPS_FREEODDS_3", -1, 0},
        {3202008, "SID_CASINO_MENU_CRAPS_FREEODDS_5", -1, 0},
        {3202009, "SID_CASINO_MENU_CRAPS_FREEODDS_10", -1, 0},
        kCasinoMenuTableEnd,
    };
    return items.data();
}

zebMenuItemInfo* CrapsGotoMenuItems() {
    using E = CrapsRoomInterface;
    static std::vector<zebMenuItemInfo> items = {
        {E::kGameMenu, "SID_CRAPS", E::kGameMenu, 0},
        kCasinoMenuTableEnd,
    };
    return items.data();
}
