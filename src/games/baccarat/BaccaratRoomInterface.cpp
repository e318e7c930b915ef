#include "games/baccarat/BaccaratRoomInterface.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "casino/rooms/CasinoRoom.h"
#include "games/baccarat/BaccaratRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "shell/Money.h"
#include "shell/Player.h"
#include "shell/rooms/StatisticsDialog.h"

namespace baccarat_entry_parts {

// Buffers handed to GetGameName(char*) hold this much.
constexpr size_t kBaccaratNameBufferSize = 52;

const char* const kBaccaratNoFolders[] = {""};

// Field by field, without carrying: the caller normalises the sums.
void AddBaccaratFields(Money* sum, Money amount) {
    if (!sum) return;
    sum->dollars += amount.dollars;
    sum->cents += amount.cents;
}

std::string BaccaratMoneyText(Money amount) {
    char text[32];
    MoneyToString(amount, text, true, true, true);
    return text;
}

}  // namespace baccarat_entry_parts

// The game's block of the player; a new player's when there is none.
BaccaratOptions BaccaratRoomInterface::PlayerBlock(Player* player) {
    if (!player) return BaccaratOptions{};
    const int size = player->GetGameSpecificSettingsSize(kGame);
    const char* block = size > 0 ? player->GetGameSpecificSettings(kGame) : nullptr;
    return ReadBaccaratBlock(reinterpret_cast<const uint8_t*>(block), block ? static_cast<size_t>(size) : 0);
}

// The unsaved nets of the player's current visit; zero unless baccarat is
// the current room.
void BaccaratRoomInterface::RunningNets(Player* player, Money& regular, Money& tournament) {
    regular = Money{0, 0};
    tournament = Money{0, 0};
    if (!epoProductShell || !player) return;
    if (!epoProductShell->InAGameRoom(-1) || epoProductShell->GetCurrentRoomNum() != kGame) return;
    epoProductShell->GetPlayerCurrentGameStats(player, regular, tournament);
}

Room* BaccaratRoomInterface::MakeRoom() { return new BaccaratRoom; }

bool BaccaratRoomInterface::GetGameName(char* buffer) {
    if (!buffer) return false;
    std::snprintf(buffer, baccarat_entry_parts::kBaccaratNameBufferSize, "%s", GetGameName());
    return true;
}

const char* BaccaratRoomInterface::GetGameName() {
    // Kept in the entry: a looked-up text may live in a buffer the next
    // lookup reuses.
    std::snprintf(name_, sizeof name_, "%s", GSS("SID_BACCARAT"));
    return name_;
}

// The game adds no folders or archives of its own: everything is in the pack.
const char* const* BaccaratRoomInterface::GetResourcePaths() { return baccarat_entry_parts::kBaccaratNoFolders; }
const char* const* BaccaratRoomInterface::GetPrfNames() { return baccarat_entry_parts::kBaccaratNoFolders; }

bool BaccaratRoomInterface::GetGamePlayerCounts(PlayerCounts* counts, int) {
    if (!counts) return false;
    *counts = PlayerCounts{4, 1, 4, 1, 4, 0, 3};
    return true;
}

bool BaccaratRoomInterface::InitGameOptions(char* block) {
    if (!block) return false;
    uint8_t bytes[kBaccaratBlockSize];
    WriteBaccaratBlock(BaccaratOptions{}, bytes);
    // The nets are left alone.
    std::memcpy(block, bytes, kBaccaratStatsOffset);
    return true;
}

bool BaccaratRoomInterface::RestoreHostsGameSpecificSettings(char* block) {
    if (!block) return false;
    Player* host = GetHost();
    if (!host) return false;
    // Always baccarat's own block: the current room may be another game.
    if (host->GetGameSpecificSettingsSize(kGame) < static_cast<int>(kBaccaratBlockSize)) return false;
    char* hostBlock = host->GetGameSpecificSettings(kGame);
    if (!hostBlock) return false;
    std::memcpy(hostBlock, block, kBaccaratStatsOffset);
    return true;
}

bool BaccaratRoomInterface::InitGameStatistics(char* block) {
    if (!block) return false;
    std::memset(block + kBaccaratStatsOffset, 0, kBaccaratBlockSize - kBaccaratStatsOffset);
    return true;
}

// ---- Statistics -----------------------------------------------------------------------------

void BaccaratRoomInterface::ShowGameStats(StatisticsDialog* dialog, Player* player) {
    using baccarat_entry_parts::BaccaratMoneyText;
    if (!dialog || !player) return;
    if (epoProductShell) epoProductShell->ShowTotalCasinoStats(dialog, player);
    const BaccaratOptions block = PlayerBlock(player);
    Money regular, tournament;
    RunningNets(player, regular, tournament);
    const Money lines[] = {
        block.regularNet + block.tournamentNet + regular + tournament,
        block.regularNet + regular,
        block.tournamentNet + tournament,
    };
    const char* const kLabels[] = {"SID_CASINOSTATS_TOTALNET_COLON", "SID_CASINOSTATS_GAMEPLAYNET_COLON",
                                   "SID_CASINOSTATS_TOURNAMENTNET_COLON"};
    for (int row = 0; row < 3; ++row) {
        const std::string label = GSS(kLabels[row]);
        dialog->AddStandardStatsLine(row, label.c_str(), BaccaratMoneyText(lines[row]).c_str());
    }
}

void BaccaratRoomInterface::HideStats(StatisticsDialog* dialog) {
    if (!dialog) return;
    const std::string zero = baccarat_entry_parts::BaccaratMoneyText(Money{0, 0});
    for (int id = 2; id <= 6; id += 2)
        if (zebText* text = dialog->GetTextItem(id)) text->SetText(zero.c_str());
}

void BaccaratRoomInterface::HandleStatisticsDialogMenuItemSelection(int item) {
    if (item == kGameMenu && statsDialog) statsDialog->ShowStats(kGame);
}

void BaccaratRoomInterface::GetStatTotals(Player* player, Money* total, Money* regular, Money* tournament) {
    using baccarat_entry_parts::AddBaccaratFields;
    if (!player) return;
    const BaccaratOptions block = PlayerBlock(player);
    Money runningRegular, runningTournament;
    RunningNets(player, runningRegular, runningTournament);
    for (Money net : {block.regularNet, runningRegular}) {
        AddBaccaratFields(regular, net);
        AddBaccaratFields(total, net);
    }
    for (Money net : {block.tournamentNet, runningTournament}) {
        AddBaccaratFields(tournament, net);
        AddBaccaratFields(total, net);
    }
}

// ---- Menus ------------------------------------------------------------------------------------

zebMenuItemInfo* BaccaratRoomInterface::GetGotoMenuItems() { return BaccaratGotoMenuItems(); }
zebMenuInfo* BaccaratRoomInterface::GetGameMenus() { return BaccaratGameMenus(); }
zebMenuItemInfo* BaccaratRoomInterface::GetGameMenuItems() { return BaccaratGameMenuItems(); }

zebMenuButtonInfo* BaccaratRoomInterface::GetGameMenuButtonInfo(int menu) {
    if (menu != kActionsMenu) return nullptr;
    if (!actionsButtonFilled_ && epoProductShell) {
        const int view = epoProductShell->GetDefaultActionsMenuButtonView();
        actionsButton_ = zebMenuButtonInfo{kActionsMenu, view, epoProductShell->GetMenuOffsetX(view)};
        actionsButtonFilled_ = true;
    }
    return actionsButtonFilled_ ? &actionsButton_ : nullptr;
}

bool BaccaratRoomInterface::HandleMenuItemSelection(int item, int menu) {
    if (!epoProductShell) return false;
    if (menu == kGameMenu) {
        if (item == kTournamentItem) {
            if (epoProductRoom) epoProductRoom->ShowTournamentDialog(kGame, -1);
            return true;
        }
        epoProductShell->SaveState();
        switch (item) {
        case 5010: epoProductShell->state.tableMinimum = 5; break;
        case 5011: epoProductShell->state.tableMinimum = 10; break;
        case 5012: epoProductShell->state.tableMinimum = 25; break;
        case 5013: epoProductShell->state.tableMinimum = 100; break;
        default: break;
        }
        // A refused table keeps the minimum it had.
        if (!epoProductShell->GoToGame(kGame, -1)) epoProductShell->RestoreState();
        return true;
    }
    if (item == kGameMenu) {
        epoProductShell->GoToGame(kGame, -1);
        return true;
    }
    return false;
}
