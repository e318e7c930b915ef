#include "shell/dialogs/StatisticsDialog.h"

#include <strings.h>

#include <cstdio>
#include <string>

#include "engine/controls/zebButton.h"
#include "engine/controls/zebDropList.h"
#include "engine/controls/zebMenu.h"
#include "engine/core/zebEntry.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/base/DebugLog.h"
#include "shell/profile/PlayerFile.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/rooms/Room.h"

StatisticsDialog* statsDialog = nullptr;

namespace {

constexpr int kStatsGameMenu = 5006;
constexpr int kStatsFirstLineY = 100;
constexpr int kStatsLineStep = 20;

int NumGamesOfShell() {
    Shell* s = TheShell();
    return s ? s->GetNumberOfGames() : 0;
}

bool StatsGameInRange(int game) {
    if (game >= 0 && game < NumGamesOfShell()) return true;
    OSAssertNamed("false");
    return false;
}

// The first row of the game list holding one of `game`'s own go-to items
// (the list holds those of every game with statistics), or -1.
int OwnGameListRow(zebMenu& list, int game) {
    Shell* s = TheShell();
    RoomInterface* entry = s && game >= 0 && game < s->GetNumberOfGames() ? s->GetRoomInterface(game) : nullptr;
    const zebMenuItemInfo* items = entry ? entry->GetGotoMenuItems() : nullptr;
    for (int row = 0; items && row < list.GetNumItemsInMenu(); ++row) {
        const int id = list.GetMenuItemIDByIndex(row);
        for (const zebMenuItemInfo* item = items; item->itemID != zebMenuItemInfo::kEnd; ++item)
            if (item->itemID == id && id != zebMenuItemInfo::kDivider) return row;
    }
    return -1;
}

// The game list's row of `game`, found by the game's own items: a fixed
// position would name another game wherever the list holds one game more
// or fewer. A game without a row of its own (it shows another game's
// statistics) takes the row of the game that gives the same position
// `listPlace`; with none, the row is `listPlace` itself.
int GameListRowOfGame(zebDropListButton* games, int game, int listPlace) {
    Shell* s = TheShell();
    zebMenu* list = games ? games->GetMenu() : nullptr;
    if (!list || !s) return listPlace;
    if (const int row = OwnGameListRow(*list, game); row >= 0) return row;
    for (int other = 0; other < s->GetNumberOfGames(); ++other) {
        RoomInterface* entry = s->GetRoomInterface(other);
        if (other == game || !entry || entry->GetStatisticsDropMenuIndex() != listPlace) continue;
        if (const int row = OwnGameListRow(*list, other); row >= 0) return row;
    }
    return listPlace;
}

}  // namespace

// ---- list entries -----------------------------------------------------------------------

StatisticsPlayersListBoxItem::StatisticsPlayersListBoxItem(const char* fileName, int numGames)
    : fileName_(fileName ? fileName : ""), cleared_(static_cast<size_t>(numGames > 0 ? numGames : 0), 0) {}

bool StatisticsPlayersListBoxItem::IsCleared(int game) const {
    return game >= 0 && static_cast<size_t>(game) < cleared_.size() && cleared_[static_cast<size_t>(game)] != 0;
}

void StatisticsPlayersListBoxItem::SetCleared(int game) {
    if (game >= 0 && static_cast<size_t>(game) < cleared_.size()) cleared_[static_cast<size_t>(game)] = 1;
}

void StatisticsPlayersListBox::ItemSelected() {
    zebListBox::ItemSelected();
    if (owner_) owner_->PlayerSelected();
}

// ---- building -----------------------------------------------------------------------------

StatisticsDialog::StatisticsDialog() : zebDialogBox(true, nullptr) {}

StatisticsDialog::~StatisticsDialog() {
    if (statsDialog == this) statsDialog = nullptr;
}

void StatisticsDialog::Init() {
    Shell* s = TheShell();
    SetBackgroundView(kBackgroundView, 0);
    AddView(nullptr, -1, kPanelsView, 0, 0, 0, 0, 255, false);
    AddText(nullptr, 0, GSS("SID_SHELL_STATISTICS"), 73, 505, 25, 5, 3, 1, 18, -1);
    struct ButtonSpec {
        int id;
        const char* label;
        int view;
        int x;
        char hotkey;
    } buttons[] = {{0, "SID_GENERIC_OK", 3200229, 244, 13},
                   {1, "SID_GENERIC_CANCEL", 3200222, 334, 27},
                   {2, "SID_SHELL_CLEAR", 3200222, 424, 0}};
    for (const ButtonSpec& b : buttons) AddButton(nullptr, b.id, b.view, b.x, 392, 1, GSS(b.label), 72, 75, 74, -1, b.hotkey);
    const RGB dark{120, 124, 161}, light{255, 255, 255};
    AddRect(nullptr, -1, 514, 1, 3, 384, 1, dark, dark);
    AddRect(nullptr, -1, 514, 1, 4, 385, 1, light, light);
    AddText(nullptr, -1, GSS("SID_SHELL_PLAYER_COLON"), 72, 200, 25, 21, 34, 2, 5, -1);
    playerList_ = new StatisticsPlayersListBox(this);
    AddListBox(playerList_, kPlayerList, 3200216, 15, 32, 1, 0, 3200204, 211, 108, 3200203, 211, 22, 3200207, 210, 38,
               88, 210, 39, 16, 67, 7, 24, 200, 16, 6, 31, 69, 66, RGB{0, 0, 0}, 3200217);
    zebText* gameLabel = AddText(nullptr, -1, GSS("SID_SHELL_GAME_COLON"), 72, 136, 22, 318, 33, 1, 5, -1);
    zebDropListButton* games =
        AddDropListButton(nullptr, kGameList, s ? s->GetStatisticsGamesDropListButtonView() : 3200209,
                          s ? s->GetGamesDropBoxX() : 316, 57, 1, kStatsGameMenu, true, "", 31, 69, 66, -1);

    AddLoginNamesToList();
    player_.GetCommonSettings().type = PLAYER_EMPTY;

    int entry = 0;
    selectedGame = -1;
    if (RoomInterface* current = s ? s->GetCurrentRoomInterface() : nullptr) {
        const int n = current->GetStatisticsRoomNum();
        selectedGame = n == -1 ? s->GetCurrentRoomNum() : n;
        entry = current->GetStatisticsDropMenuIndex();
    } else {
        for (int g = 0; s && g < s->GetNumberOfGames(); ++g) {
            RoomInterface* game = s->GetRoomInterface(g);
            if (game && game->RoomHasStatistics()) {
                selectedGame = g;
                break;
            }
        }
    }
    // The row is found by the game's own items: a fixed position would name
    // another game wherever the list holds one more or one fewer.
    if (games) games->SelectItemByIndex(GameListRowOfGame(games, selectedGame, entry), true);
    if (s && s->GetNumberOfGames() == 1) {
        char name[52] = {};
        s->GetGameName(0, name, sizeof name);
        if (gameLabel) {
            gameLabel->SetText(name);
            gameLabel->Posn(274, 63);
        }
        if (games) games->Hide();
    }
    if (Player* host = s ? s->GetHost() : nullptr)
        if (host->IsHuman()) SelectPlayer(host->GetName());
}

void StatisticsDialog::AddLoginNamesToList() {
    // Only a look at each file: listing players must never rewrite one.
    for (int n = 0; n < kMaxPlayerFiles; ++n) {
        const std::string file = PlayerFileName(n);
        GameSettings common{};
        if (!ProbePlayerFile(file.c_str(), common)) continue;
        common.name[sizeof common.name - 1] = '\0';
        AddToList(common.name, file.c_str());
    }
    if (playerList_) playerList_->Alphabetize();
}

void StatisticsDialog::AddToList(const char* name, const char* fileName) {
    if (!playerList_) return;
    playerList_->AddItem(new StatisticsPlayersListBoxItem(fileName, NumGamesOfShell()), name ? name : "", -1, 0);
}

bool StatisticsDialog::SelectPlayer(const char* name) {
    if (!playerList_ || !name) return false;
    for (int i = 0; i < playerList_->GetNumItems(); ++i) {
        if (std::string(playerList_->GetTextForItem(i)) != name) continue;
        playerList_->SelectItem(i, true);
        return true;
    }
    return false;
}

StatisticsPlayersListBoxItem* StatisticsDialog::SelectedEntry() {
    return playerList_ ? static_cast<StatisticsPlayersListBoxItem*>(playerList_->GetSelectedListText()) : nullptr;
}

const char* StatisticsDialog::GetSelectedPlayerFileName() {
    StatisticsPlayersListBoxItem* entry = SelectedEntry();
    return entry ? entry->GetFileName() : nullptr;
}

bool StatisticsDialog::SelectedPlayerHasStatsClearedForGame(int game) {
    StatisticsPlayersListBoxItem* entry = SelectedEntry();
    return entry && entry->IsCleared(game);
}

// ---- pages --------------------------------------------------------------------------------

void StatisticsDialog::PlayerSelected() {
    StatisticsPlayersListBoxItem* entry = SelectedEntry();
    if (!entry) return;
    if (!player_.LoadSettingsFromFile(entry->GetFileName(), PlayerLoadMode::InMemoryOnly)) {
        // The file went away since the list was made: an empty page.
        DebugString("Statistics: %s no longer loads\n", entry->GetFileName());
        player_.Init(-1, PLAYER_EMPTY);
    }
    ShowStats(selectedGame);
}

void StatisticsDialog::DeletePageItems() {
    for (int id = 1; id <= 99; ++id)
        while (DeleteFeature(nullptr, id, &texts, true)) {}
    DeleteRadioButtonGroup(nullptr, 0);
    DeleteListBox(nullptr, 1);
    DeleteDropListButton(nullptr, 4);
    DeleteSpinBox(nullptr, 0);
    DeleteSpinBox(nullptr, 1);
    for (int id = 0; id <= 4; ++id) DeleteGroupBox(nullptr, id);
}

void StatisticsDialog::ShowStats(int game) {
    Shell* s = TheShell();
    if (!s || !StatsGameInRange(game) || !s->IsGameRoom(game)) return;
    selectedGame = game;
    DeletePageItems();
    shown = 0;
    if (RoomInterface* entry = s->GetRoomInterface(game)) entry->ShowGameStats(this, &player_);
    shown = 1;
    if (SelectedPlayerHasStatsClearedForGame(game)) HideStats(game);
    MarkAsUpdated();
}

void StatisticsDialog::HideStats(int game) {
    Shell* s = TheShell();
    if (!s || !StatsGameInRange(game)) return;
    if (RoomInterface* entry = s->GetRoomInterface(game)) entry->HideStats(this);
}

// ---- lines of a page ------------------------------------------------------------------------

void StatisticsDialog::AddStandardStatsLine(int n, const char* label, const char* value) {
    if (!label || !value) {
        OSAssertNamed("false");
        return;
    }
    const int y = kStatsFirstLineY + kStatsLineStep * n;
    AddText(nullptr, 2 * n + 1, label, 31, 145, 15, 270, y, 1, 5, -1);
    AddText(nullptr, 2 * n + 2, value, 31, 120, 15, 400, y, 1, 5, -1);
}

void StatisticsDialog::AddStandardStatsLine(int n, const char* label, int value) {
    AddStandardStatsLine(n, label, std::to_string(value).c_str());
}

void StatisticsDialog::AddLongStatsLine(int n, const char* label, const char* value, int width) {
    if (!label || !value) {
        OSAssertNamed("false");
        return;
    }
    const int y = kStatsFirstLineY + kStatsLineStep * n;
    AddText(nullptr, 2 * n + 1, label, 31, width, 15, 260, y, 1, 5, -1);
    AddText(nullptr, 2 * n + 2, value, 31, width - 50, 15, width + 285, y, 1, 5, -1);
}

void StatisticsDialog::AddLongStatsLine(int n, const char* label, int value, int width) {
    AddLongStatsLine(n, label, std::to_string(value).c_str(), width);
}

void StatisticsDialog::AddLongStatsLine(int n, const char* label, double value, int width) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    AddLongStatsLine(n, label, text, width);
}

// ---- buttons and control events ---------------------------------------------------------------

void StatisticsDialog::DoClick(int id) {
    switch (id) {
    case 0: Okay(); break;
    case 1: Cancel(); break;
    case 2: ClearStats(); break;
    default: break;
    }
}

void StatisticsDialog::HandleMenuItemSelection(int item, int) {
    if (Shell* s = TheShell()) s->HandleStatisticsDialogMenuItemSelection(item);
}

void StatisticsDialog::SelectedStateChanged(int id) {
    Shell* s = TheShell();
    if (s && shown) s->HandleStatisticsDialogSelectedStateChange(id, selectedGame);
}

void StatisticsDialog::SpinBoxNumberChanged(int id) {
    Shell* s = TheShell();
    if (s && shown) s->HandleStatisticsDialogSpinBoxNumberChange(id, selectedGame);
}

void StatisticsDialog::ClearStats() {
    StatisticsPlayersListBoxItem* entry = SelectedEntry();
    if (!entry) return;
    if (ZEBMessageBox(GSS("SID_SHELL_CONFIRMCLEARSTATISTICS"), GSS("SID_SHELL_CLEARSTATS"), 4) == 7) return;
    entry->SetCleared(selectedGame);
    ShowStats(selectedGame);
}

void StatisticsDialog::Okay() {
    Shell* s = TheShell();
    const int numGames = NumGamesOfShell();
    for (int i = 0; playerList_ && i < playerList_->GetNumItems(); ++i) {
        auto* entry = static_cast<StatisticsPlayersListBoxItem*>(playerList_->GetItem(i));
        if (!entry) continue;
        bool any = false;
        for (int g = 0; g < numGames; ++g) any = any || entry->IsCleared(g);
        if (!any) continue;
        // A player at the table is cleared in its seat, so the running game
        // sees it at once; the seat's save writes the file.
        Player* target = nullptr;
        for (int seat = 0; s && seat < s->GetMaxPlayersInAnyGame(); ++seat) {
            Player* p = s->GetPlayer(seat);
            if (p && p->IsHuman() && strcasecmp(p->GetFileName(), entry->GetFileName()) == 0) {
                target = p;
                break;
            }
        }
        if (!target) {
            if (!player_.LoadSettingsFromFile(entry->GetFileName(), PlayerLoadMode::InMemoryOnly)) {
                DebugString("Statistics: %s no longer loads; not cleared\n", entry->GetFileName());
                continue;
            }
            target = &player_;
        }
        for (int g = 0; g < numGames; ++g)
            if (entry->IsCleared(g)) target->ClearGameStats(g);
        if (!target->SaveSettingsToFile()) DebugString("Statistics: %s could not be saved\n", entry->GetFileName());
    }
    Close();
}

void StatisticsDialog::Cancel() { Close(); }

void StatisticsDialog::Close() {
    if (room && statsDialog == this)
        room->DeleteStatsDialog();
    else
        Delete();
}

// ---- the shell's side -----------------------------------------------------------------------

namespace {

bool StatsPlayerChosen() { return statsDialog && !statsDialog->GetStatsPlayer().IsEmpty(); }

}  // namespace

void Shell::HandleStatisticsDialogMenuItemSelection(int item) {
    if (!StatsPlayerChosen()) return;
    for (int g = 0; g < GetNumberOfGames(); ++g)
        if (RoomInterface* entry = GetRoomInterface(g)) entry->HandleStatisticsDialogMenuItemSelection(item);
}

void Shell::HandleStatisticsDialogSelectedStateChange(int id, int game) {
    if (!StatsPlayerChosen()) return;
    if (RoomInterface* entry = GetRoomInterface(game)) entry->HandleStatisticsDialogSelectedStateChange(id);
}

void Shell::HandleStatisticsDialogSpinBoxNumberChange(int id, int game) {
    if (!StatsPlayerChosen()) return;
    for (int g = 0; g < GetNumberOfGames(); ++g)
        if (RoomInterface* entry = GetRoomInterface(g)) entry->HandleStatisticsDialogSpinBoxNumberChange(id);
}
