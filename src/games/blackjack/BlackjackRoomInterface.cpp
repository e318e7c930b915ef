#include "games/blackjack/BlackjackRoomInterface.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/controls/zebDialog.h"
#include "engine/controls/zebRadioButton.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "games/blackjack/BlackjackOptions.h"
#include "games/blackjack/BlackjackRoom.h"
#include "platform/base/DebugLog.h"
#include "shell/Money.h"
#include "shell/Player.h"
#include "shell/rooms/StatisticsDialog.h"

namespace blackjack_entry_parts {

// Buffers handed to GetGameName(char*) hold this much.
constexpr size_t kNameBufferSize = 52;
constexpr int kDeckButtonView = 3200202;

const char* const kNoFolders[] = {""};

const BlackjackRoomInterface::TableGameEntry kBlackjackEntry = {
    BlackjackRoomInterface::kGame,
    BlackjackRoomInterface::kGameMenu,
    BlackjackRoomInterface::kActionsMenu,
    "SID_BLACKJACK",
    {"SID_BLACKJACKSTATS_NETTRUECOUNT_NEG_COLON", "SID_BLACKJACKSTATS_NETTRUECOUNT_ZERO_COLON",
     "SID_BLACKJACKSTATS_NETTRUECOUNT_POS_COLON"},
    kBlackjackBlockSize,
    kBlackjackOptionBytes,
    kBlackjackStatsOffset,
    NewPlayerBlackjackOptions,
    ReadBlackjackBlock,
    WriteBlackjackBlock,
    false,
};

// Field by field, without carrying: the caller normalises the sums.
void AddFields(Money* sum, Money amount) {
    if (!sum) return;
    sum->dollars += amount.dollars;
    sum->cents += amount.cents;
}

std::string MoneyText(Money amount) {
    char text[32];
    MoneyToString(amount, text, true, true, true);
    return text;
}

}  // namespace blackjack_entry_parts

BlackjackRoomInterface::BlackjackRoomInterface() : BlackjackRoomInterface(blackjack_entry_parts::kBlackjackEntry) {}

// The game's block of the player; a new player's when there is none.
BlackjackOptions BlackjackRoomInterface::PlayerBlock(Player* player) const {
    if (!player) return game_.newPlayerOptions();
    const int size = player->GetGameSpecificSettingsSize(game_.game);
    const char* block = size > 0 ? player->GetGameSpecificSettings(game_.game) : nullptr;
    return game_.readBlock(reinterpret_cast<const uint8_t*>(block), block ? static_cast<size_t>(size) : 0);
}

// The unsaved nets of the player's current visit; zero unless the game is
// the current room.
void BlackjackRoomInterface::RunningNets(Player* player, Money& regular, Money& tournament) const {
    regular = Money{0, 0};
    tournament = Money{0, 0};
    if (!epoProductShell || !player) return;
    if (!epoProductShell->InAGameRoom(-1) || epoProductShell->GetCurrentRoomNum() != game_.game) return;
    epoProductShell->GetPlayerCurrentGameStats(player, regular, tournament);
}

Room* BlackjackRoomInterface::MakeRoom() { return new BlackjackRoom; }

bool BlackjackRoomInterface::GetGameName(char* buffer) {
    if (!buffer) return false;
    std::snprintf(buffer, blackjack_entry_parts::kNameBufferSize, "%s", GetGameName());
    return true;
}

const char* BlackjackRoomInterface::GetGameName() {
    // Kept in the entry: a looked-up text may live in a buffer the next
    // lookup reuses.
    std::snprintf(name_, sizeof name_, "%s", GSS(game_.nameKey));
    return name_;
}

// The game adds no folders or archives of its own: everything is in the pack.
const char* const* BlackjackRoomInterface::GetResourcePaths() { return blackjack_entry_parts::kNoFolders; }
const char* const* BlackjackRoomInterface::GetPrfNames() { return blackjack_entry_parts::kNoFolders; }

bool BlackjackRoomInterface::GetGamePlayerCounts(PlayerCounts* counts, int) {
    if (!counts) return false;
    *counts = PlayerCounts{4, 1, 4, 1, 4, 0, 3};
    return true;
}

int BlackjackRoomInterface::GetSizeOfGameSettings() { return static_cast<int>(game_.blockSize); }

bool BlackjackRoomInterface::InitGameOptions(char* block) {
    if (!block) return false;
    std::vector<uint8_t> bytes(game_.blockSize);
    game_.writeBlock(game_.newPlayerOptions(), bytes.data());
    // The statistics and the padding are left alone.
    std::memcpy(block, bytes.data(), static_cast<size_t>(game_.optionBytes));
    return true;
}

bool BlackjackRoomInterface::RestoreHostsGameSpecificSettings(char* block) {
    if (!block) return false;
    Player* host = GetHost();
    if (!host) return false;
    // Always the game's own block: the current room may be another game.
    if (host->GetGameSpecificSettingsSize(game_.game) < static_cast<int>(game_.blockSize)) return false;
    char* hostBlock = host->GetGameSpecificSettings(game_.game);
    if (!hostBlock) return false;
    std::memcpy(hostBlock, block, static_cast<size_t>(game_.optionBytes));
    return true;
}

bool BlackjackRoomInterface::InitGameStatistics(char* block) {
    if (!block) return false;
    std::memset(block + game_.statsOffset, 0, game_.blockSize - static_cast<size_t>(game_.statsOffset));
    return true;
}

// ---- Statistics -----------------------------------------------------------------------------

void BlackjackRoomInterface::ShowGameStats(StatisticsDialog* dialog, Player* player) {
    using namespace blackjack_entry_parts;
    if (!dialog || !player) return;
    if (epoProductShell) epoProductShell->ShowTotalCasinoStats(dialog, player);
    const BlackjackOptions block = PlayerBlock(player);
    Money regular, tournament;
    RunningNets(player, regular, tournament);
    const Money* nets = block.nets;
    const Money lines[] = {
        nets[kNetRegular] + nets[kNetTournament] + regular + tournament,
        nets[kNetRegular] + regular,
        nets[kNetTournament] + tournament,
        nets[kNetCountNegative],
        nets[kNetCountZero],
        nets[kNetCountPositive],
    };
    const char* const kLabels[] = {
        "SID_CASINOSTATS_TOTALNET_COLON",      "SID_CASINOSTATS_GAMEPLAYNET_COLON",
        "SID_CASINOSTATS_TOURNAMENTNET_COLON", game_.countNetLabels[0],
        game_.countNetLabels[1],               game_.countNetLabels[2],
    };
    for (int row = 0; row < 6; ++row) {
        const std::string label = GSS(kLabels[row]);
        dialog->AddStandardStatsLine(row, label.c_str(), MoneyText(lines[row]).c_str());
    }
}

void BlackjackRoomInterface::HideStats(StatisticsDialog* dialog) {
    if (!dialog) return;
    const std::string zero = blackjack_entry_parts::MoneyText(Money{0, 0});
    for (int id = 2; id <= 12; id += 2)
        if (zebText* text = dialog->GetTextItem(id)) text->SetText(zero.c_str());
}

void BlackjackRoomInterface::HandleStatisticsDialogMenuItemSelection(int item) {
    if (item == game_.gameMenu && statsDialog) statsDialog->ShowStats(game_.game);
}

void BlackjackRoomInterface::GetStatTotals(Player* player, Money* total, Money* regular, Money* tournament) {
    using namespace blackjack_entry_parts;
    if (!player) return;
    const BlackjackOptions block = PlayerBlock(player);
    Money runningRegular, runningTournament;
    RunningNets(player, runningRegular, runningTournament);
    for (Money net : {block.nets[kNetRegular], runningRegular}) {
        AddFields(regular, net);
        AddFields(total, net);
    }
    for (Money net : {block.nets[kNetTournament], runningTournament}) {
        AddFields(tournament, net);
        AddFields(total, net);
    }
}

// ---- Menus ------------------------------------------------------------------------------------

zebMenuItemInfo* BlackjackRoomInterface::GetGotoMenuItems() { return BlackjackGotoMenuItems(); }
zebMenuInfo* BlackjackRoomInterface::GetGameMenus() { return BlackjackGameMenus(); }
zebMenuItemInfo* BlackjackRoomInterface::GetGameMenuItems() { return BlackjackGameMenuItems(); }

zebMenuButtonInfo* BlackjackRoomInterface::GetGameMenuButtonInfo(int menu) {
    if (menu != game_.actionsMenu) return nullptr;
    if (!actionsButtonFilled_ && epoProductShell) {
        const int view = epoProductShell->GetDefaultActionsMenuButtonView();
        actionsButton_ = zebMenuButtonInfo{game_.actionsMenu, view, epoProductShell->GetMenuOffsetX(view)};
        actionsButtonFilled_ = true;
    }
    return actionsButtonFilled_ ? &actionsButton_ : nullptr;
}

bool BlackjackRoomInterface::HandleMenuItemSelection(int item, int menu) {
    if (!epoProductShell) return false;
    if (menu == game_.gameMenu) {
        if (item == kTournamentItem) {
            if (epoProductRoom) epoProductRoom->ShowTournamentDialog(game_.game, -1);
            return true;
        }
        epoProductShell->SaveState();
        switch (item) {
        case 5010: epoProductShell->state.tableMinimum = 5; break;
        case 5011: epoProductShell->state.tableMinimum = 10; break;
        case 5012: epoProductShell->state.tableMinimum = 25; break;
        case 5013: epoProductShell->state.tableMinimum = 100; break;
        default:
            if (game_.flagUnknownTableItem) OSAssertNamed("false");
            break;
        }
        // A refused table keeps the minimum it had.
        if (!epoProductShell->GoToGame(game_.game, -1)) epoProductShell->RestoreState();
        return true;
    }
    if (item == game_.gameMenu) {
        epoProductShell->GoToGame(game_.game, -1);
        return true;
    }
    return false;
}

// ---- Tournament --------------------------------------------------------------------------------

bool BlackjackRoomInterface::TournamentDialogInit(zebDialogBox* dialog) {
    if (!dialog) return false;
    using blackjack_entry_parts::kDeckButtonView;
    const std::string one = GSS("SID_CASINO_1DECK");
    const std::string two = GSS("SID_CASINO_2DECKS");
    dialog->AddRadioButtonToGroup(nullptr, nullptr, kOneDeckButton, kDeckGroup, kDeckButtonView, 80, 167, 1,
                                  one.c_str(), 31, 69, 66, -1, 20, 0);
    zebRadioButtonGroup* group = dialog->AddRadioButtonToGroup(nullptr, nullptr, kTwoDecksButton, kDeckGroup,
                                                               kDeckButtonView, 80, 192, 1, two.c_str(), 31, 69, 66,
                                                               -1, 20, 0);
    if (group) group->SelectButtonByID(kTwoDecksButton);
    return true;
}

bool BlackjackRoomInterface::SetupTournament(zebDialogBox* dialog) {
    if (!dialog || !epoProductShell) return false;
    zebRadioButtonGroup* group = dialog->GetRadioGroup(kDeckGroup);
    const bool oneDeck = group && group->GetSelectedButtonID() == kOneDeckButton;
    epoProductShell->state.tournamentNumDecks = oneDeck ? 1 : 2;
    return true;
}
