// The room's side of the menus: the bars, the order in which games, the
// product shell and the shell are asked for menus, items and commands, the
// menus filled when they are made, and the standard commands.

#include <set>

#include "engine/controls/zebMenu.h"
#include "engine/core/zebEntry.h"
#include "engine/text/zebStrings.h"
#include "platform/app/Application.h"
#include "platform/app/VWindow.h"
#include "platform/base/DebugLog.h"
#include "shell/HelpPage.h"
#include "shell/Player.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/rooms/Room.h"
#include "shell/rooms/RoomMenuTables.h"
#include "shell/winanim/WinAnimation.h"

namespace {

template <class F>
void ForEachGame(F&& f) {
    Shell* s = TheShell();
    if (!s) return;
    for (int i = 0; i < s->GetNumRoomInterfaces(); ++i)
        if (RoomInterface* entry = s->GetRoomInterface(i)) f(*entry);
}

bool FindItem(const zebMenuItemInfo* list, int item, zebMenuItemInfo* out) {
    for (int i = 0; list && list[i].itemID != zebMenuItemInfo::kEnd; ++i) {
        if (list[i].itemID != item) continue;
        if (out) *out = list[i];
        return true;
    }
    return false;
}

// Commands whose dialogs come with their own classes; until then the items
// show disabled.
bool CommandWaitsForItsDialog(int item) {
    static const std::set<int> waiting = {};
    return waiting.count(item) != 0;
}

bool CurrentGameHasHighScores() {
    Shell* s = TheShell();
    RoomInterface* entry = s ? s->GetCurrentRoomInterface() : nullptr;
    return entry && entry->DoesGameHaveHighScores();
}

constexpr int kHighScoresItem = 100005;
constexpr int kSaveItem = 100007;
constexpr int kRestoreItem = 100008;

VWindow* Window() { return pApp ? pApp->mainWindow : nullptr; }

}  // namespace

bool Room::GetBasicMenu(int* x, int* y, zebMenuButtonInfo** list) {
    if (!list) return false;
    Shell* s = TheShell();
    sPOINT origin = s ? s->GetMenuOrigin() : sPOINT{0, 0};
    if (x) *x = origin.x;
    if (y) *y = origin.y;
    zebMenuButtonInfo* bar = ShellMenuBar(RoomWantsInGameMenu());
    for (zebMenuButtonInfo* b = bar; b->menuID != -1; ++b) b->width = s ? s->GetMenuOffsetX(b->view) : 0;
    *list = bar;
    return true;
}

bool Room::GetMenuButtonInfo(int menu, zebMenuButtonInfo** info) {
    if (!info) return false;
    bool found = false;
    ForEachGame([&](RoomInterface& entry) {
        if (found) return;
        if (zebMenuButtonInfo* answer = entry.GetGameMenuButtonInfo(menu)) {
            *info = answer;
            found = true;
        }
    });
    return found;
}

bool Room::GetMenuInfo(int menu, zebMenuInfo* out) {
    bool found = false;
    ForEachGame([&](RoomInterface& entry) {
        for (zebMenuInfo* m = entry.GetGameMenus(); !found && m && m->menuID != -1; ++m) {
            if (m->menuID != menu) continue;
            if (out) *out = *m;
            found = true;
        }
    });
    if (found) return true;
    if (FindShellMenu(menu, out)) return true;
    OSAssertNamed("GetMenuInfo: no such menu");
    return false;
}

bool Room::GetMenuItemInfo(int item, zebMenuItemInfo* out) {
    bool found = false;
    ForEachGame([&](RoomInterface& entry) {
        if (!found) found = FindItem(entry.GetGameMenuItems(), item, out);
    });
    Shell* s = TheShell();
    if (!found && s) found = FindItem(s->GetMenuItemInfo(), item, out);
    if (!found) found = FindItem(ShellMenuItems().data(), item, out);
    ForEachGame([&](RoomInterface& entry) {
        if (!found) found = FindItem(entry.GetGotoMenuItems(), item, out);
    });
    if (!found) {
        DebugString("Menu item %d has no description\n", item);
        OSAssertNamed("GetMenuItemInfo: no such item");
    }
    return found;
}

bool Room::IsMenuItemEnabled(int item, bool enabled) {
    if (CommandWaitsForItsDialog(item)) return false;
    if (item == 100038 && HasNoSettings()) return false;
    // Rooms that keep no saved games or high scores never offer them.
    if ((item == kSaveItem || item == kRestoreItem) && !CanSaveGames()) return false;
    if (item == kHighScoresItem && !CurrentGameHasHighScores()) return false;
    return enabled;
}

bool Room::MenuBarCreated() {
    if (HasNoSettings()) RoomDisableMenuItem(100038);
    return true;
}

bool Room::MenuCreated(zebMenu* menu, int id) {
    Shell* s = TheShell();
    if (!menu || !s) return true;
    switch (id) {
    case 5000: case 5001: case 5003: case 5005:
        for (int i = 0; i < s->GetNumAICharacters(); ++i)
            menu->AddMenuItem(s->ConvertCIDToAIMenuItem(s->GetAICharacterID(i)), -1, -2, true);
        break;
    case 5006:
        ForEachGame([&](RoomInterface& entry) {
            if (entry.RoomHasStatistics() && entry.GetGotoMenuItems())
                menu->AddMenuItems(entry.GetGotoMenuItems(), -1, -2, false);
        });
        break;
    case 100030: case 100031:
        ForEachGame([&](RoomInterface& entry) {
            if (entry.GetGotoMenuItems()) menu->AddMenuItems(entry.GetGotoMenuItems(), -1, -2, true);
        });
        DisableCurrentGamesGotoMenuItem();
        break;
    default:
        break;
    }
    return true;
}

bool Room::FixupFullScreenMenu() {
    VWindow* window = Window();
    if (!window || !window->InFullScreen())
        SwapInMenuItem(100039, 100040);
    else if (window->CanToggleFullScreen())
        SwapInMenuItem(100040, 100039);
    else
        SwapInMenuItem(100041, 100039);
    return true;
}

void Room::EnableSaveMenus(bool on) { RoomEnableMenuItem(100007, on); }

int Room::HandleMenuCommand(int item, int menu) {
    int handled = 0;
    ForEachGame([&](RoomInterface& entry) {
        if (!handled && entry.HandleMenuItemSelection(item, menu)) handled = 1;
    });
    if (handled) return handled;
    Shell* s = TheShell();
    if (!s) return 0;
    if (s->HandleMenuItemSelection(item, menu)) return 1;

    if (item >= 100076 && item <= 100108) {
        SetPlayerToAI(s->ConvertAIMenuItemToCID(item));
        playerPopupOpen = 0;
        return 1;
    }
    if (menu == kWinAnimationMenu && item >= kFirstWinAnimationItem &&
        item < kFirstWinAnimationItem + WinAnimation::kNumKinds)
        DoWinAnimation(nullptr, 0, item - kFirstWinAnimationItem);
    if (CommandWaitsForItsDialog(item)) return 0;
    switch (item) {
    case 100002:
        ZEBQuitRequested();
        return 1;
    case kHighScoresItem:
        if (CurrentGameHasHighScores()) ShowHighScoresDialog(false, 5);
        return 1;
    case kSaveItem:
        if (!CanSaveGames()) return 1;
        HideMenu(kGameFileMenu);
        if (VWindow* window = Window()) window->ForceUpdate();
        ShowSaveRestoreDialog(true);
        return 1;
    case kRestoreItem:
        if (CanSaveGames()) ShowSaveRestoreDialog(false);
        return 1;
    case 100009:
        if (!PreGame() && !WillHandleOwnRestartMessage() &&
            ZEBMessageBox(GSS("SID_GENERIC_CONFIRMRESTART"), GSS("SID_SHELL_GAMEINPROGRESS"), 4) != 6)
            return 1;
        restoredGame = 0;
        NewGame(!WillHandleOwnRestartMessage());
        return 1;
    case 100011:
        s->SetNextRoom(Shell::kSyncViewerRoom);
        return 1;
    case 100032: {
        Player* host = s->GetHost();
        const bool hasFace = host && host->GetCommonSettings().type == PLAYER_HUMAN_FACE && *host->GetFaceFileName();
        ShowFaceMaker(hasFace ? host->GetFaceFileName() : nullptr);
        return 1;
    }
    case 100033:
        if (s->InAGameRoom(-1) && !OKToLeaveGame()) return 1;
        s->SetNextRoom(s->GetMainScreenRoomNumber());
        return 1;
    case -100: case 100039: case 100040: case 100041:
        if (VWindow* window = Window()) window->ToggleFullScreen();
        FixupFullScreenMenu();
        return 1;
    case 100054:
    case 100057:
        ShowHelpPage();
        return 1;
    case 100037:
        ShowSettingsDialog(4);
        return 1;
    case 100038:
        ShowSettingsDialog(3);
        return 1;
    case 100062:
        ShowAboutDialog();
        return 1;
    case 100004:
        ShowStatsDialog();
        return 1;
    case 100058:
        ShowGettingStartedDialog(true, false);
        return 1;
    case 100059:
        StartTutorial();
        return 1;
    case 100060:
        ShowLegendDialog();
        return 1;
    case 100061:
        ShowSetupWizardDialog(nullptr);
        return 1;
    case 100036:
        ShowEnvironmentDialog();
        return 1;
    case 100042:
        ShowBackgroundsDialog();
        return 1;
    case 100043:
        ShowCardsDialog();
        return 1;
    case 100063:
        s->LaunchBrowserWithID(GSS("SID_SHELL_ZARVO_WEBSITE_URL"));
        return 1;
    case 100006:
        ShowLoginDialog(false, true, -1, -1, false);
        return 1;
    case 100075:
        playerPopupOpen = 0;
        ShowLoginDialog(false, false, -1, -1, true);
        return 1;
    case 100074:
        ClearPlayerToChange();
        playerPopupOpen = 0;
        return 1;
    default:
        return 0;
    }
}
