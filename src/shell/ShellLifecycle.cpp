// Start-up, room changes, the one way into a game, quitting and the Easter
// toggle.

#include <algorithm>
#include <cstring>
#include <string>

#include <unistd.h>

#include "cards/CharacterLines.h"
#include "engine/controls/zebMenu.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebPlane.h"
#include "engine/text/zebStrings.h"
#include "platform/app/Application.h"
#include "platform/app/VWindow.h"
#include "platform/base/DebugLog.h"
#include "platform/base/IniFile.h"
#include "platform/base/SysInfo.h"
#include "platform/resources/ResourceManager.h"
#include "platform/sound/VSoundManager.h"
#include "shell/PackLineResources.h"
#include "shell/Player.h"
#include "shell/profile/ProfileNotices.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/startup/ShellInfo.h"
#include "shell/figures/SeatFigures.h"
#include "shell/screens/CreditsRoom.h"
#include "shell/screens/SyncViewerRoom.h"
#include "shell/screens/IntroScreenRoom.h"
#include "shell/screens/MainScreenRoom.h"
#include "shell/rooms/Room.h"
#include "shell/saves/GameSaver.h"

Room* room = nullptr;

Shell* TheShell() { return dynamic_cast<Shell*>(shell); }

namespace {

// A file of the current (user-data) folder as the player finds it on disk:
// its whole path, not "./Casino.ini".
std::string WholePath(const char* name) {
    std::string path = name ? name : "";
    if (!path.empty() && path[0] == '/') return path;
    while (path.compare(0, 2, "./") == 0) path.erase(0, 2);
    char folder[4096];
    return getcwd(folder, sizeof folder) ? std::string(folder) + "/" + path : path;
}

// The letter that, held with Control, toggles the Easter mode on release.
constexpr char kEasterLetter = 'w';

bool IsEasterKey(const zebEvent& event) {
    if (event.type != kEventKeyUp || (event.modifiers & (kModControl | kModSpecialKey)) == 0) return false;
    const int key = static_cast<unsigned char>(event.keyCode);
    // Control turns a letter into its control code; with the special-key
    // bit that code is an editing key instead.
    if (key == (kEasterLetter & 0x1F)) return (event.modifiers & kModSpecialKey) == 0;
    return key == kEasterLetter || key == (kEasterLetter - 'a' + 'A');
}

bool IniFlag(VIniFile* ini, const char* key, int defaultValue) {
    return (ini ? ini->ReadValue(key, defaultValue) : defaultValue) != 0;
}

}  // namespace

Shell::Shell(int width, int height)
    : zebShell(width, height),
      lineResources_(std::make_unique<PackLineResources>()),
      characterLines_(std::make_unique<CharacterLines>()) {
    characterLines_->SetResources(lineResources_.get());
    std::fill(std::begin(highScoreMarkers), std::end(highScoreMarkers), -1);
    SetDemoMode(false);
    SetDemoInterrupted(true);
    SetPlayerShellHooks(this);
}

Shell::~Shell() {
    LoadTheRoom(-1);
    for (Player*& seat : seats_) {
        delete seat;  // normally already gone through PrepareForDeletion
        seat = nullptr;
    }
    seats_.clear();
    SetPlayerFigureHooks(PlayerFigureHooks{});
    ResourceManager::DeleteDynamicPrfPaths();
    ResourceManager::DeleteDynamicResourcePaths();
    ResourceManager::DeleteDynamicPrfs();
    if (&ThePlayerShellHooks() == static_cast<PlayerShellHooks*>(this)) SetPlayerShellHooks(nullptr);
}

bool Shell::PrepareForDeletion() {
    // A line still being said holds the script that waits for it, which
    // goes with the room: let go of it before the room and then the seats go.
    StopAllTalkingNoCue();
    LoadTheRoom(-1);
    for (Player*& seat : seats_) {
        delete seat;
        seat = nullptr;
    }
    for (int i = 0; i < GetNumRoomInterfaces(); ++i) delete GetRoomInterface(i);
    return true;
}

GameSaver& Shell::GetGameSaver() {
    if (!gameSaver_) gameSaver_ = std::make_unique<GameSaver>();
    return *gameSaver_;
}

bool Shell::ShowMemoryStats() { return sysInfo.showMemoryStats != 0; }

void Shell::Init() {
    zebShell::Init();
    if (seats_.empty()) seats_.assign(static_cast<size_t>(GetMaxPlayersInAnyGame()), nullptr);
    // Seats made from here on show their characters at the tables.
    SetPlayerFigureHooks(SeatFigureHooks());

    VIniFile* ini = pApp ? pApp->iniFile : nullptr;
    // Settings that cannot be read are left as they are, and the player told.
    if (ini && ini->CannotBeRead()) ReportFileUnreadable(WholePath(ini->FileName()));
    char address[sizeof sysInfo.playAddress] = {};
    if (ini) ini->ReadString("PlayURL", "", address, sizeof address);
    if (address[0] == '\0') {
        const char* fallback = GetProductInternetPlayURL();
        std::snprintf(address, sizeof address, "%s", fallback ? fallback : "");
    }
    std::memcpy(sysInfo.playAddress, address, sizeof address);
    shellInfo.introWanted = !IniFlag(ini, "SkipMovie", 0);
    shellInfo.internetOrCDRoom = IniFlag(ini, "InternetOrCDRoom", 1);
    shellInfo.specialDebugMode = IniFlag(ini, "SpecialDebugMode", 0);
    shellInfo.showAllHands = IniFlag(ini, "ShowAllHands", 0);
    shellInfo.forceAllHumans = IniFlag(ini, "ForceAllHumans", 0);
    shellInfo.forceAllAIs = IniFlag(ini, "ForceAllAIs", 0);
    shellInfo.noThinkTime = IniFlag(ini, "NoThinkTime", 0);

    for (int i = 0; i < NumSeats(); ++i) {
        delete seats_[static_cast<size_t>(i)];
        Player* player = MakeProductPlayer();
        seats_[static_cast<size_t>(i)] = player;
        player->Init(i, PLAYER_EMPTY);
    }

    std::vector<CIDEnum> speakers;
    for (int i = 0; i < GetNumAICharactersAndVoices(); ++i) speakers.push_back(GetAICharacterID(i));
    characterLines_->Init(speakers, GetNumAICharacters());
    characterLines_->ResetAllUnusedLines();

    if (ProductHasRewards()) {
        LoadRewardsPriceListData();
        LoadTopEarnerDataFromFile();
    }

    // One sound manager for the run; the application may have made it.
    if (pApp && !pApp->soundManager && !sysInfo.soundDisabled) pApp->soundManager = new VSoundManager;

    if (shellInfo.introWanted && ProductHasIntroMovie())
        SetNextRoom(kIntroRoom);
    else
        SetNextRoom(GetMainScreenRoomNumber());
}

void Shell::SetNextRoom(int n) {
    if (!OSAssert(!seats_.empty() || n == kExitRoom || n == -1)) {
        zebShell::SetNextRoom(n);
        return;
    }
    if (GetPlayer(0)) ClearCharacters();
    zebShell::SetNextRoom(n);
}

Room* Shell::MakeProductRoom(int n) {
    switch (n) {
        case kMainScreenRoom:
            return new MainScreenRoom;
        case kIntroRoom:
            return new IntroScreenRoom;
        case kCreditsRoom:
            return new CreditsRoom;
        case kSyncViewerRoom:
            return new SyncViewerRoom;
        case kExitRoom:
            SetDone();
            return nullptr;
        default:
            return nullptr;
    }
}

bool Shell::CanMakeRoom(int n) {
    if (n == kMainScreenRoom || n == kIntroRoom || n == kCreditsRoom || n == kSyncViewerRoom) return true;
    return n >= 0 && n < GetNumberOfGames() && GetRoomInterface(n) != nullptr;
}

Room* Shell::GetCurrentRoom() { return room; }

void Shell::LoadTheRoom(int n) {
    if (pApp && pApp->mainWindow) pApp->mainWindow->UnPaintAll();
    zebShell::LoadTheRoom(n);
    room = nullptr;
    if (n == -1) return;
    if (n != kIntroRoom && GetInterroomTex() != 0 && pMainPlane) {
        pMainPlane->SetBackgroundView(GetInterroomTex(), 0);
        pMainPlane->Show();
        if (pApp && pApp->mainWindow) pApp->mainWindow->ForceUpdate();
    }
    if (n == kSyncViewerRoom && GetHost()) GetHost()->GetCommonSettings().backgroundMusic = 0;
    Shell* product = TheShell();
    room = product ? product->MakeProductRoom(n) : nullptr;
    if (!room) {
        // The exit room has no room: it ends the program (quitting logged
        // an assertion every time).
        if (n != kExitRoom) OSAssertNamed("room");
        return;
    }
    room->Init();
}

bool Shell::IsGameRoom(int n) {
    if (n == GetMainScreenRoomNumber()) return false;
    return n < GetNumberOfGames();
}

bool Shell::InAGameRoom(int n) {
    if (n == -1) n = GetCurrentRoomNum();
    if (n == GetMainScreenRoomNumber() || n < 0) return false;
    Shell* product = TheShell();
    return n < (product ? product->GetNumberOfGames() : GetNumberOfGames());
}

bool Shell::GoToGame(int n, int variant) {
    if (!room) {
        OSAssertNamed("room");
        return false;
    }
    if (!room->OKToLeaveGame()) return false;
    RoomInterface* entry = GetRoomInterface(n);
    if (IsGameRoom(n) && entry) {
        PlayerCounts counts{};
        entry->GetGamePlayerCounts(&counts, variant);
        int humans = NumHumansInGame();
        if (humans < counts.minHumans) {
            ZEBMessageBox(GSS("SID_GENERIC_NEEDANOTHERPLAYER"), GSS("SID_GENERIC_OPPONENTREQUIRED"), 0);
            if (room) room->ShowLoginDialog(false, false, n, variant, false);
            return false;
        }
        if (humans > counts.maxHumans) {
            int counted = 0;
            int seat = 0;
            for (; seat < NumSeats() && counted < counts.maxHumans; ++seat)
                if (IsPlayerHuman(seat)) ++counted;
            for (; seat < NumSeats(); ++seat) GetPlayer(seat)->Init(seat, PLAYER_EMPTY);
        }
    }
    if (entry) entry->GoingToGame(n, variant);
    SetNextRoom(n);
    return true;
}

void Shell::PrepareForQuitRequest(bool starting) {
    if (!IsGameRoom(GetCurrentRoomNum())) return;
    if (RoomInterface* entry = GetCurrentRoomInterface()) entry->PrepareForQuitRequest(starting);
}

const char* Shell::GetConfirmQuitFormat() { return GSS("SID_SHELL_CONFIRMQUIT_FORMAT"); }
const char* Shell::GetQuittingString() { return GSS("SID_SHELL_QUITTING"); }
const char* Shell::GetWindowTitleFormat() {
    return ProductHasMainScreen() ? GSS("SID_SHELL_WINDOW_TITLE_FORMAT") : "%s%s";
}

void Shell::HandleEvent(zebEvent& event) {
    if (IsEasterKey(event)) {
        sysInfo.easterMode = sysInfo.easterMode ? 0 : 1;
        TransientEasterModeChanged();
    }
    zebShell::HandleEvent(event);
}

void Shell::TransientEasterModeChanged() {
    if (!room) return;
    zebMenu* menu = room->GetMenu(100000);
    if (!menu) return;
    if (sysInfo.easterMode)
        menu->SwapMenuItemIn(100011, 100002);
    else
        menu->SwapMenuItemIn(100002, 100011);
}

int Shell::PlayASound(int id, zebScript* script, bool compressed, int priority, int loops, float volume, float pan,
                      Resource** out) {
    if (room) room->StampActivity();
    return zebShell::PlayASound(id, script, compressed, priority, loops, volume, pan, out);
}

bool Shell::IsSpecialDebugMode() { return shellInfo.specialDebugMode && sysInfo.easterMode; }
bool Shell::ShowAllHands() { return shellInfo.showAllHands; }
bool Shell::IsForceAllHumans() { return shellInfo.forceAllHumans; }
bool Shell::IsForceAllAIs() { return shellInfo.forceAllAIs; }
bool Shell::IsNoThinkTime() { return shellInfo.noThinkTime; }
