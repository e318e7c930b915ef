// The casino's answers to the shell's product hooks: names, files, string
// tables, computer characters, shadows and menus.

#include <cstring>
#include <string>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSettings.h"
#include "casino/shell/CasinoShadowTable.h"
#include "casino/shell/CasinoShell.h"
#include "engine/controls/zebMenu.h"
#include "engine/text/zebStrings.h"
#include "platform/base/DebugLog.h"
#include "platform/base/Paths.h"

namespace {

// The casino characters, then the human voices.
constexpr CIDEnum kCasinoAICharacters[20] = {
    static_cast<CIDEnum>(19), static_cast<CIDEnum>(20), static_cast<CIDEnum>(21), static_cast<CIDEnum>(22),
    static_cast<CIDEnum>(23), static_cast<CIDEnum>(24), static_cast<CIDEnum>(25), static_cast<CIDEnum>(26),
    static_cast<CIDEnum>(27), static_cast<CIDEnum>(28), static_cast<CIDEnum>(33), static_cast<CIDEnum>(34),
    static_cast<CIDEnum>(35), static_cast<CIDEnum>(36), static_cast<CIDEnum>(37), static_cast<CIDEnum>(38),
    static_cast<CIDEnum>(39), static_cast<CIDEnum>(40), static_cast<CIDEnum>(41), static_cast<CIDEnum>(42),
};
// These are the same ids, in the same order, as entries 10 to 19 of kCasinoAICharacters, so a
// change to one list needs the same change in the other. The -1 marks the end, because the getter
// hands out a bare pointer without a count.
constexpr int kCasinoHumanVoices[11] = {33, 34, 35, 36, 37, 38, 39, 40, 41, 42, -1};

// The row with id -1 has to stay last: GetMenuItemInfo passes on only the pointer, so the table
// must carry its own end. The table is not const because that hook returns a pointer to writable
// rows.
zebMenuItemInfo casinoMenuItems[] = {
    {5010, "SID_CASINO_MENU_5MIN", -1, 0},
    {5011, "SID_CASINO_MENU_10MIN", -1, 0},
    {5012, "SID_CASINO_MENU_25MIN", -1, 0},
    {5013, "SID_CASINO_MENU_100MIN", -1, 0},
    {5015, "SID_CASINO_TOURNAMENT", -1, 0},
    {5016, "SID_CASINO_TOURNAMENT_NO_LIMIT", -1, 0},
    {5009, "SID_CASINO_MENU_HINT", -1, 'T'},
    {5019, "SID_CASINO_MENU_TUTORIALMODE", -1, 0},
    {5017, "SID_CASINO_MENU_LOANS", -1, 'L'},
    {5018, "SID_CASINO_MENU_HALLOFFAME", -1, 0},
    {3205001, "SID_POKERTOURNAMENTS", 3205018, 0},
    {-1, "SID_GENERIC_EMPTY", -1, 0},
};

// In the three view lists a 0 is the end mark, so no real entry may be 0; CasinoViewListEntry
// would stop there and hide what follows.
constexpr int kCasinoBarItemViews[] = {3200005, 3200006, 3200007, 3200008, 3200011, 0};
// A drop list takes the narrowest row picture its longest entry fits (the
// statistics' game list needs the wider ones for "Fortune Pai Gow Poker").
constexpr int kCasinoDropItemViews[] = {3200005, 3200006, 3200007, 0};
constexpr int kCasinoFrontItemViews[] = {3200502, 3200508, 0};

// The games' own tables beyond their tex base's are listed here too.
constexpr int kCasinoStringTables[] = {3200000, 3200001, 3200002, 3200003, 3200004, 3200005,
                                       3200006, 3200007, 3200008, 3215001, 3215002, 3200204, 3504020, 3205000,
                                       3208100, 0};

// Our pack: the main archive of views, fonts and sounds beside the face
// pieces' own package (the face maker registers that one).
const char* const kCasinoPrfNames[] = {"casino.prf", ""};

// Walks up to the end mark instead of indexing directly, so an index past the list gives 0 and
// never reads beyond the array. In kCasinoDropItemViews index 2 gives 3200007, while index 3 meets
// the mark and gives 0.
int CasinoViewListEntry(const int* list, int index) {
    if (index < 0) return 0;
    for (int i = 0; list[i] != 0; ++i)
        if (i == index) return list[i];
    return 0;
}

}  // namespace

// ---- Computer characters ------------------------------------------------------------

CIDEnum CasinoShell::GetAICharacterID(int index) {
    // The bound is the whole table, voices included: index 9 is the last casino character (28) and
    // index 10 the first voice (33).
    if (index < 0 || index >= 20) {
        OSAssertNamed("false");
        return NOBODY;
    }
    return kCasinoAICharacters[index];
}

const int* CasinoShell::GetAvailableHumanVoices() { return kCasinoHumanVoices; }

// ---- Shadows ---------------------------------------------------------------------------

tag_ZarvoShadow CasinoShell::GetShadowView(int index) {
    // The limit is the total count, so an index past the casino's own rows is still valid. It goes
    // to the base class unshifted, which means the casino rows cover the base rows of the same
    // index.
    if (index < 0 || index >= GetNumTotalShadowViews()) return tag_ZarvoShadow{};
    if (index < kCasinoNumShadows) return kCasinoShadows[index];
    return Shell::GetShadowView(index);
}

int CasinoShell::GetShadowIndexFromShadow(tag_ZarvoShadow shadow) {
    // The casino's own rows first, so a shadow read back from a player file
    // finds the index it was saved from.
    for (int i = 0; i < kCasinoNumShadows; ++i)
        if (kCasinoShadows[i] == shadow) return i;
    // Starts where the casino rows end, so each index returned here leads GetShadowView back to
    // the same base row.
    for (int i = kCasinoNumShadows; i < GetNumTotalShadowViews(); ++i)
        if (Shell::GetShadowView(i) == shadow) return i;
    // An unknown shadow gets the same answer as a match on row 0; a caller cannot tell the two
    // apart.
    return 0;
}

// ---- Menus -------------------------------------------------------------------------------

int CasinoShell::GetMenuOffsetX(int view) {
    switch (view) {
        case 3200000:
            return 30;
        case 3200001:
            return 46;
        case 3200002:
            return 57;
        case 3200003:
            return 56;
        case 3200004:
            return 39;
        default:
            return 0;
    }
}

// Hands out the shared table itself, not a copy, so a caller's change to a row stays for later
// callers.
zebMenuItemInfo* CasinoShell::GetMenuItemInfo() { return casinoMenuItems; }

// The kind picks the list and the index a picture in it: kind 0 with index 4 gives 3200011. An
// unknown kind and an index outside the list both give 0.
int CasinoShell::GetMenuItemView(int kind, int index) {
    switch (kind) {
        case 0:
            return CasinoViewListEntry(kCasinoBarItemViews, index);
        case 1:
            return CasinoViewListEntry(kCasinoDropItemViews, index);
        case 2:
            return CasinoViewListEntry(kCasinoFrontItemViews, index);
        default:
            return 0;
    }
}

// Pages count from 1. The picture of page 4 does not follow on from page 3's, so the number cannot
// be worked out from the page.
int CasinoShell::GetSetupWizardView(int page) {
    switch (page) {
        case 1:
            return 3200250;
        case 2:
            return 3200251;
        case 3:
            return 3200252;
        case 4:
            return 3200271;
        default:
            return 0;
    }
}

// ---- Players --------------------------------------------------------------------------------

int CasinoShell::GetSizeOfProductSpecificSettings() { return static_cast<int>(kCasinoSettingsSize); }

Player* CasinoShell::MakeProductPlayer() { return new CasinoPlayer(this); }

// ---- Names and files -------------------------------------------------------------------------

const char* CasinoShell::GetString(const char* key) {
    // Only the local pointer is redirected, so the caller's key stays as it was. Every other key,
    // null included, goes to the base class unchanged.
    if (key) {
        if (std::strcmp(key, "SID_SHELL_OPENSEAT") == 0)
            key = "SID_CASINO_OPENSEAT";
        else if (std::strcmp(key, "SID_SHELL_SETTINGS_ROLLOVER11") == 0)
            key = "SID_CASINO_SETTINGS_ROLLOVER11";
        else if (std::strcmp(key, "SID_SHELL_MENU_MAINSCREEN") == 0)
            key = "SID_CASINO_MENU_MAINSCREEN";
    }
    return Shell::GetString(key);
}

const char* CasinoShell::GetWindowTitleFormat() { return GSS("SID_SHELL_WINDOW_TITLE_FORMAT"); }
const char* CasinoShell::GetShortApplicationName() { return GSS("SID_CASINO_SHORTAPPNAME"); }
const char* CasinoShell::GetApplicationName() { return GSS("SID_CASINO_APPNAME"); }
const char* CasinoShell::GetApplicationTitleBarText() { return GSS("SID_CASINO_APPTITLE"); }
const char* CasinoShell::GetProductVersionString() { return GSS("SID_CASINO_PRODUCT_VERSION_NAME"); }
const char* CasinoShell::GetProductPrfFileName() { return GSS("SID_CASINO_PRFFILENAME"); }
const char* CasinoShell::GetWindowsHelpFileName() { return GSS("SID_CASINO_HELPFILE"); }
const char* CasinoShell::GetMacHelpFileName() { return GSS("SID_CASINO_HELPMACFILENAME"); }
const char* CasinoShell::GetWindowsMovieFileName() { return GSS("SID_CASINO_AVIFILE"); }
const char* CasinoShell::GetMacMovieFileName() { return GSS("SID_CASINO_MACMOVIEFILE"); }
const char* CasinoShell::GetProductResourceDirectory() { return GSS("SID_CASINO_RESOURCEDIRECTORY"); }
const int* CasinoShell::GetStringResources() { return kCasinoStringTables; }

void CasinoShell::SetPackFolder(const std::string& folder) {
    packFolder_ = folder;
    // The empty check must come first, since back() may not be called on an empty string.
    if (!packFolder_.empty() && packFolder_.back() != '/') packFolder_ += '/';
    // Must come after the slash is added: appending can move the string's buffer, and a pointer
    // taken earlier would dangle. Slot 1 keeps its "" as the end of the list.
    packFolders_[0] = packFolder_.c_str();
}

const char* const* CasinoShell::GetResourcePaths() { return packFolders_; }
const char* const* CasinoShell::GetPrfPaths() { return packFolders_; }
const char* const* CasinoShell::GetPrfNames() { return kCasinoPrfNames; }

// Returns the same list as GetPrfNames but needs no shell, so it can be asked before one is made.
const char* const* CasinoPackageNames() { return kCasinoPrfNames; }
