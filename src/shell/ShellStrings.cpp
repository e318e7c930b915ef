// String tables, the escapes every looked-up text passes, hot-key names and
// game names.

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/app/Application.h"
#include "platform/base/DebugLog.h"
#include "platform/resources/StringManager.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/ShellStrings.h"
#include "shell/TextEscapes.h"
#include "shell/rooms/Room.h"

namespace {

// The application's own manager comes first; StringMan() serves while there is no application or
// it has no manager yet. The choice is made anew on each call.
StringManager& Strings() { return pApp && pApp->stringManager ? *pApp->stringManager : StringMan(); }

constexpr int kGenericStrings = 3504000;
constexpr int kCardShellStrings = 3504001;
// A product list this long has lost its terminating 0.
constexpr int kMaxProductTables = 1000;

}  // namespace

const char* Shell::GetString(const char* key) { return GetLocalString(key); }

const char* Shell::GetLocalString(const char* key) { return InternalMassageLocalString(Strings().GetString(key)); }

const char* Shell::InternalMassageLocalString(const char* text) {
    // The game's name is looked up only for a text that asks for it, and a
    // name that itself holds "%g" gets nothing more.
    static bool namingGame = false;
    std::string game;
    if (text && std::strstr(text, "%g") && !namingGame) {
        // If finding the name looks up another text with "%g", that nested call sees the flag,
        // leaves `game` empty and so ends the recursion.
        namingGame = true;
        // A room's own non-empty name wins over the current room interface's. With neither, "%g"
        // is replaced by nothing.
        if (room && room->GetRoomName() && room->GetRoomName()[0]) {
            game = room->GetRoomName();
        } else if (RoomInterface* entry = GetCurrentRoomInterface()) {
            const char* name = entry->GetGameName();
            game = name ? name : "";
        }
        namingGame = false;
    }
    // `game` may end with this call, since the function copies a rewritten text into storage of
    // its own.
    return ::InternalMassageLocalString(text, game.c_str());
}

// A table that fails to load raises an assert and the remaining ones are still tried. The result
// is true either way, so it tells a caller nothing about failures.
bool Shell::LoadLocalStrings() {
    StringManager& strings = Strings();
    if (!strings.LoadStrings(kGenericStrings))
        OSAssertNamed("pApp->poStringManager->LoadStrings(TEX_GENERIC_STRINGS)");
    if (!strings.LoadStrings(kCardShellStrings))
        OSAssertNamed("pApp->poStringManager->LoadStrings(TEX_CARDSHELL_STRINGS)");
    if (const int* tables = GetStringResources()) {
        for (int i = 0; i < kMaxProductTables && tables[i] != 0; ++i)
            if (!strings.LoadStrings(tables[i])) OSAssertNamed("pApp->poStringManager->LoadStrings(*piStringResources)");
    }
    for (int i = 0; i < GetNumRoomInterfaces(); ++i) {
        RoomInterface* entry = GetRoomInterface(i);
        // -1 marks a room interface that has no string table of its own.
        if (!entry || entry->GetGameTexBase() == -1) continue;
        if (!strings.LoadStrings(entry->GetGameTexBase()))
            OSAssertNamed("pApp->poStringManager->LoadStrings(iStringResource)");
    }
    return true;
}

// Code 27 gives the text of "SID_SHELL_ESC"; a code without an identifier gives the empty text,
// never null.
const char* Shell::GetHotKeyString(int key) {
    const char* id = GetHotKeyStringID(key);
    return id ? GSS(id) : "";
}

void Shell::GetGameName(int game, char* buffer, int size) {
    if (!buffer || size <= 0) return;
    RoomInterface* entry = GetRoomInterface(game);
    if (!OSAssert(entry != nullptr)) {
        buffer[0] = '\0';
        return;
    }
    const char* name = entry->GetGameName();
    // The result is always terminated and is cut to fit: a size of 8 turns "Solitaire" into
    // "Solitai".
    std::snprintf(buffer, static_cast<size_t>(size), "%s", name ? name : "");
}

void FormatTwoNamesTwoTextsAmpersand(const char* name1, const char* name2, zebText* line1, zebText* line2) {
    if (!line1 || !line2) return;
    const std::string ampersand = GSS("SID_GENERIC_AMPERSAND");
    const std::string first = std::string(name1 ? name1 : "") + " " + ampersand;
    // The text control does the measuring: it is given "North &" and read back, and any difference
    // means the width was too small. The second line is then "South" if it fitted, or "& South" if
    // not.
    line1->SetTextToWidth(first.c_str());
    const char* shown = line1->GetText();
    if (shown && first == shown)
        line2->SetTextToWidth(name2 ? name2 : "");
    else
        line2->SetTextToWidth((ampersand + " " + (name2 ? name2 : "")).c_str());
}

void FormatTwoNamesOneTextAmpersand(const char* name1, const char* name2, zebText* text) {
    if (!text) return;
    const std::string ampersand = GSS("SID_GENERIC_AMPERSAND");
    const std::string a = name1 ? name1 : "";
    const std::string b = name2 ? name2 : "";
    const std::string first = a + " " + ampersand;
    // This text is only a trial for the width. Both branches below replace it, with "North &"
    // above "South" or "North" above "& South".
    text->SetTextToWidth(first.c_str());
    const char* shown = text->GetText();
    if (shown && first == shown)
        text->SetText((first + "\n" + b).c_str());
    else
        text->SetText((a + "\n" + ampersand + " " + b).c_str());
}
