#include "casino/shell/CasinoGameEntry.h"

#include <cstring>

#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/controls/zebMenu.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/base/DebugLog.h"
#include "shell/GameEntry.h"
#include "shell/Player.h"
#include "shell/dialogs/StatisticsDialog.h"

namespace casino_game_entry {

namespace {
const char* const kGameEntryNoFolders[] = {""};
}  // namespace

const char* const* NoFolders() { return kGameEntryNoFolders; }

bool SeatCounts(PlayerCounts* counts, int seats) {
    if (!counts) return false;
    *counts = PlayerCounts{seats, 1, seats, 1, seats, 0, seats - 1};
    return true;
}

void AddMoneyFields(Money* sum, Money amount) {
    if (!sum) return;
    sum->dollars += amount.dollars;
    sum->cents += amount.cents;
}

std::string StatsMoneyText(Money amount) {
    char text[32];
    MoneyToString(amount, text, true, true, true);
    return text;
}

void RunningNets(int game, Player* player, Money& regular, Money& tournament) {
    regular = Money{0, 0};
    tournament = Money{0, 0};
    if (!epoProductShell || !player) return;
    if (!epoProductShell->InAGameRoom(-1) || epoProductShell->GetCurrentRoomNum() != game) return;
    epoProductShell->GetPlayerCurrentGameStats(player, regular, tournament);
}

void ShowNetStats(StatisticsDialog* dialog, Player* player, int game, Money savedRegular, Money savedTournament,
                  std::initializer_list<std::pair<const char*, Money>> moreLines) {
    if (!dialog || !player) return;
    if (epoProductShell) epoProductShell->ShowTotalCasinoStats(dialog, player);
    Money regular, tournament;
    RunningNets(game, player, regular, tournament);
    const std::pair<const char*, Money> netLines[] = {
        {"SID_CASINOSTATS_TOTALNET_COLON", savedRegular + savedTournament + regular + tournament},
        {"SID_CASINOSTATS_GAMEPLAYNET_COLON", savedRegular + regular},
        {"SID_CASINOSTATS_TOURNAMENTNET_COLON", savedTournament + tournament},
    };
    int row = 0;
    auto addLine = [&](const std::pair<const char*, Money>& line) {
        const std::string label = GSS(line.first);
        dialog->AddStandardStatsLine(row++, label.c_str(), StatsMoneyText(line.second).c_str());
    };
    for (const auto& line : netLines) addLine(line);
    for (const auto& line : moreLines) addLine(line);
}

void HideNetStats(StatisticsDialog* dialog, int rows) {
    if (!dialog) return;
    const std::string zero = StatsMoneyText(Money{0, 0});
    for (int id = 2; id <= 2 * rows; id += 2)
        if (zebText* text = dialog->GetTextItem(id)) text->SetText(zero.c_str());
}

void AddStatTotals(int game, Player* player, Money savedRegular, Money savedTournament, Money* total,
                   Money* regular, Money* tournament) {
    if (!player) return;
    Money runningRegular, runningTournament;
    RunningNets(game, player, runningRegular, runningTournament);
    for (Money net : {savedRegular, runningRegular}) {
        AddMoneyFields(regular, net);
        AddMoneyFields(total, net);
    }
    for (Money net : {savedTournament, runningTournament}) {
        AddMoneyFields(tournament, net);
        AddMoneyFields(total, net);
    }
}

bool RestoreHostOptions(Player* host, int game, const char* block, size_t blockSize, size_t optionBytes) {
    if (!block || !host) return false;
    if (host->GetGameSpecificSettingsSize(game) < static_cast<int>(blockSize)) return false;
    char* hostBlock = host->GetGameSpecificSettings(game);
    if (!hostBlock) return false;
    std::memcpy(hostBlock, block, optionBytes);
    return true;
}

zebMenuButtonInfo* ActionsMenuButton(int actionsMenu, zebMenuButtonInfo& button, bool& filled) {
    if (!filled && epoProductShell) {
        const int view = epoProductShell->GetDefaultActionsMenuButtonView();
        button = zebMenuButtonInfo{actionsMenu, view, epoProductShell->GetMenuOffsetX(view)};
        filled = true;
    }
    return filled ? &button : nullptr;
}

bool HandleTableMenuSelection(int game, int gameMenu, int tournamentItem, int item, int menu,
                              bool flagUnknownTableItem) {
    if (!epoProductShell) return false;
    if (menu == gameMenu) {
        if (item == tournamentItem) {
            if (epoProductRoom) epoProductRoom->ShowTournamentDialog(game, -1);
            return true;
        }
        epoProductShell->SaveState();
        switch (item) {
        case 5010: epoProductShell->state.tableMinimum = 5; break;
        case 5011: epoProductShell->state.tableMinimum = 10; break;
        case 5012: epoProductShell->state.tableMinimum = 25; break;
        case 5013: epoProductShell->state.tableMinimum = 100; break;
        default:
            if (flagUnknownTableItem) OSAssertNamed("false");
            break;
        }
        // A refused table keeps the minimum it had.
        if (!epoProductShell->GoToGame(game, -1)) epoProductShell->RestoreState();
        return true;
    }
    if (item == gameMenu) {
        epoProductShell->GoToGame(game, -1);
        return true;
    }
    return false;
}

}  // namespace casino_game_entry
