#include "engine/core/zebEntry.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/zebEvent.h"
#include "engine/controls/zebMessageBox.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebRoom.h"
#include "engine/core/zebShell.h"
#include "platform/app/Application.h"
#include "platform/base/IniFile.h"
#include "platform/base/OSFunctions.h"
#include "platform/base/SettingsKeys.h"
#include "platform/resources/StringManText.h"
#include "platform/base/SysInfo.h"
#include "platform/app/VWindow.h"
#include "platform/app/WindowInput.h"

namespace {

uint32_t lastPressTime = 0;
int lastPressX = 0;
int lastPressY = 0;
uint32_t doubleClickTimeout = 0;  // 0: none
bool fakeRightClick = false;
int lastMoveX = -1000;
int lastMoveY = -1000;

int KeyModifiers() {
    int m = 0;
    if (ControlKeyDown()) m |= kModControl;
    if (ShiftKeyDown()) m |= kModShift;
    if (MenuKeyDown()) m |= kModCommand;
    return m;
}

void ToPlane(zebEvent& event, zebPlane* plane, int x, int y) {
    event.plane = plane;
    event.x = x - plane->GetX();
    event.y = y - plane->GetY();
}

void DeliverKey(char c, bool down, bool up, int extraModifiers, int8_t code) {
    if (!ZEBshell) return;
    zebEvent event;
    event.modifiers = extraModifiers | KeyModifiers();
    event.keyCode = code;
    event.type = down ? kEventKeyDown : (up ? kEventKeyUp : kEventKeyPress);
    zebPlane* plane = ZEBshell->FindPlane(0, 0, nullptr);
    if (!plane) return;
    event.plane = plane;
    ZEBshell->HandleEvent(event);
}

}  // namespace

void ResetEntryPointStateForTests() {
    lastPressTime = 0;
    lastPressX = lastPressY = 0;
    doubleClickTimeout = 0;
    fakeRightClick = false;
    lastMoveX = lastMoveY = -1000;
}

void ZEBHandleMouse(VWindow* window, int x, int y, int button, bool down) {
    if (!ZEBshell) return;
    zebEvent event;
    bool doubleClick = false;
    bool right = button != 0;
    if (down) {
        if (button == 0 && ZEBshell->IsDoubleClickOn()) {
            uint32_t now = GetTickCount();
            uint32_t interval = OSGetDoubleClickTime();
            if (doubleClickTimeout != 0 && now <= doubleClickTimeout) {
                doubleClick = false;
            } else {
                doubleClickTimeout = 0;
                doubleClick = now - lastPressTime <= interval && std::abs(x - lastPressX) <= 5 &&
                              std::abs(y - lastPressY) <= 5;
                if (doubleClick) doubleClickTimeout = GetTickCount() + 2 * interval;
            }
            lastPressTime = now;
            lastPressX = x;
            lastPressY = y;
        }
        fakeRightClick = ControlKeyDown();
        if (fakeRightClick) right = true;
        event.type = kEventMouseDown;
    } else {
        if (fakeRightClick) right = true;
        fakeRightClick = false;
        event.type = kEventMouseUp;
    }
    event.modifiers = (right ? kModRightButton : kModLeftButton) | KeyModifiers();
    event.claimed = 0;

    zebPlane* plane = ZEBshell->FindPlane(x, y, window);
    if (!plane) return;
    ToPlane(event, plane, x, y);
    if (!down) ZEBHandleMouseMove(x, y);
    if (doubleClick) event.modifiers |= kModDoubleClick;
    ZEBshell->HandleEvent(event);
    if (!doubleClick) return;

    // A double click arrives as: press, release, right press, right release.
    const int modifiers = event.modifiers;
    zebPlane* target = plane;
    const struct {
        int type;
        int modifiers;
    } follow[3] = {{kEventMouseUp, modifiers}, {kEventMouseDown, kModRightButton | kModDoubleClick},
                   {kEventMouseUp, kModRightButton | kModDoubleClick}};
    for (const auto& f : follow) {
        if (!ZEBshell) return;
        if (pApp && pApp->mainWindow) pApp->mainWindow->ForceUpdate();
        if (!ZEBshell->planes.Contains(target)) return;
        zebEvent next;
        next.type = f.type;
        next.modifiers = f.modifiers;
        next.claimed = 0;
        ToPlane(next, target, x, y);
        ZEBshell->HandleEvent(next);
    }
}

void ZEBHandleMouseMove(int x, int y) {
    if (!ZEBshell || !ZEBroom) return;
    zebEvent event;
    event.type = kEventMouseMove;
    event.modifiers = KeyModifiers();
    zebPlane* plane = ZEBshell->FindPlane(x, y, nullptr);
    if (!plane) return;
    ToPlane(event, plane, x, y);
    if (event.x == lastMoveX && event.y == lastMoveY) return;
    lastMoveX = event.x;
    lastMoveY = event.y;
    ZEBshell->HandleEvent(event);
}

void ZEBHandleKey(VWindow*, char c, bool down, bool up) {
    unsigned char byte = static_cast<unsigned char>(c);
    int modifiers = byte <= 26 ? kModControl : 0;
    DeliverKey(c, down, up, modifiers, static_cast<int8_t>(OSCharToResourceChar(byte)));
}

void ZEBHandleSpecialKey(VWindow*, char c, bool down, bool up) {
    static const struct {
        unsigned char host;
        int8_t code;
    } table[] = {{30, kKeyUp},     {31, kKeyDown},     {28, kKeyLeft},      {29, kKeyRight},
                 {1, kKeyHome},    {4, kKeyEnd},       {11, kKeyPageUp},    {12, kKeyPageDown},
                 {8, kKeyBackspace}, {127, kKeyForwardDelete}};
    unsigned char byte = static_cast<unsigned char>(c);
    int modifiers = byte <= 26 ? kModControl : 0;
    if (byte == 13 || byte == 3) {
        DeliverKey(c, down, up, modifiers, kKeyReturn);
        return;
    }
    for (const auto& entry : table) {
        if (entry.host == byte) {
            DeliverKey(c, down, up, modifiers | kModSpecialKey, entry.code);
            return;
        }
    }
}

void ZEBHandleMouseWheel(VWindow* window, int x, int y, int delta) {
    if (!ZEBshell) return;
    zebEvent event;
    event.type = kEventMouseWheel;
    event.wheelDelta = delta;
    event.modifiers = KeyModifiers();
    zebPlane* plane = ZEBshell->FindPlane(x, y, window);
    if (!plane || plane->GetWindow() != window) return;
    ToPlane(event, plane, x, y);
    ZEBshell->HandleEvent(event);
}

void ZEBHandleMenuItemSelection(int item) {
    if (ZEBroom) ZEBroom->HandleMenuItemSelection(item, -1);
}

namespace {
int modalQuitWatchers = 0;
bool quitHeldByModal = false;
}  // namespace

void ZEBWatchModalQuit(bool on) {
    modalQuitWatchers += on ? 1 : -1;
    if (modalQuitWatchers <= 0) {
        modalQuitWatchers = 0;
        quitHeldByModal = false;
    }
}

bool ZEBTakeHeldQuit() {
    const bool held = quitHeldByModal;
    quitHeldByModal = false;
    return held;
}

void ZEBQuitRequested() {
    if (!ZEBshell) return;
    if (ZEBshell->GetModalPlane()) {
        if (modalQuitWatchers > 0) quitHeldByModal = true;
        return;
    }
    if (pApp && pApp->iniFile)
        sysInfo.confirmQuit = pApp->iniFile->ReadValue(settings::kConfirmQuit.name, sysInfo.confirmQuit != 0) ? 1 : 0;
    int room = ZEBshell->GetCurrentRoomNum();
    if (room == zebShell::kExitRoom || room == 1001)
        ZEBshell->QuitGame(true);
    else
        ZEBshell->QuitGame(!sysInfo.confirmQuit);
}

void ZEBQuitDemanded() {
    if (ZEBshell) ZEBshell->QuitGame(true);
}

void ZEBHandleDroppedFile(const char* path) {
    if (ZEBshell) ZEBshell->HandleDroppedFile(path);
}

void ZEBHandleCDReinserted() {
    if (ZEBshell) ZEBshell->TryToPlayBackgroundMusic();
}

bool ZEBCanToggleWindowMode() {
    if (!ZEBshell || !ZEBroom) return false;
    int room = ZEBshell->GetCurrentRoomNum();
    return room != 1001 && room != zebShell::kExitRoom;
}

const char* ZEBGetCDEjectedMessage() { return ZEBshell ? ZEBshell->GetString("SID_SHELL_CDEJECTEDMESSAGE") : ""; }

const char* ZEBGetCDEjectedTitle() { return ZEBshell ? ZEBshell->GetString("SID_SHELL_CDEJECTED") : ""; }

void ZEBStopAllSounds() {
    if (ZEBshell) ZEBshell->StopAllSounds(true);
}

int ZEBMessageBox(int, const char* text, const char* caption, unsigned int flags, int view) {
    if (!ZEBroom) return 0;
    zebMessageBox* box = ZEBroom->GetNewMessageBox();
    if (!box) return 0;
    std::string body = text ? text : "";
    box->Show(caption ? caption : "", body.data(), flags, view);
    int result = box->result;
    ZEBroom->ReleaseMessageBox(box);
    return result;
}

int ZEBMessageBox(const char* text, const char* caption, int flags) {
    return ZEBMessageBox(0, text, caption, static_cast<unsigned int>(flags), -1);
}

int ZEBMessageBox(const char* text, const char* caption, int flags, int view) {
    return ZEBMessageBox(0, text, caption, static_cast<unsigned int>(flags), view);
}

char ZEBRemoveAccentMarks(unsigned char c) {
    if (c >= 0xC0 && c <= 0xC5) return 'A';
    if (c >= 0xE0 && c <= 0xE5) return 'a';
    if (c >= 0xC8 && c <= 0xCB) return 'E';
    if (c >= 0xE8 && c <= 0xEB) return 'e';
    if (c >= 0xCC && c <= 0xCF) return 'I';
    if (c >= 0xEC && c <= 0xEF) return 'i';
    if (c >= 0xD2 && c <= 0xD6) return 'O';
    if (c >= 0xF2 && c <= 0xF6) return 'o';
    if (c >= 0xD9 && c <= 0xDC) return 'U';
    if (c >= 0xF9 && c <= 0xFC) return 'u';
    switch (c) {
        case 0xC7: return 'C';
        case 0xE7: return 'c';
        case 0xD1: return 'N';
        case 0xF1: return 'n';
        case 0xDD:
        case 0x9F: return 'Y';
        case 0xFD:
        case 0xFF: return 'y';
        case 0x8A: return 'S';
        case 0x9A: return 's';
        case 0x8E: return 'Z';
        case 0x9E: return 'z';
        default: return static_cast<char>(c);
    }
}
