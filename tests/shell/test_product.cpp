#include "test_product.h"

#include <cstdio>
#include <cstring>

#include "engine/controls/zebButton.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebShell.h"
#include "engine/text/zebStrings.h"

using namespace testproduct;

// ---- the games --------------------------------------------------------------------------

Room* PlaceholderGame::MakeRoom() { return new PlaceholderTableRoom(game_); }

bool PlaceholderGame::GetGameName(char* buffer) {
    if (!buffer) return false;
    std::snprintf(buffer, 52, "%s", GetGameName());
    return true;
}

const char* PlaceholderGame::GetGameName() { return GSS(nameKey_); }

bool PlaceholderGame::GetGamePlayerCounts(PlayerCounts* counts, int variant) {
    if (!counts) return false;
    counted.push_back(variant);
    int preferred = counts->preferred;
    *counts = counts_;
    counts->preferred = preferred;
    return true;
}

bool PlaceholderGame::InitGameOptions(char* block) {
    if (!block) return false;
    std::memset(block, 0, 8);
    block[0] = static_cast<char>(game_ + 1);  // a recognisable default option
    return true;
}

bool PlaceholderGame::InitGameStatistics(char* block) {
    if (!block) return false;
    std::memset(block + 8, 0, 8);
    return true;
}

zebMenuItemInfo* PlaceholderGame::GetGotoMenuItems() {
    gotoItems_[0] = zebMenuItemInfo{200000 + game_, nameKey_, -1, 0};
    gotoItems_[1] = zebMenuItemInfo{zebMenuItemInfo::kEnd, nullptr, -1, 0};
    return gotoItems_;
}

zebMenuInfo* PlaceholderGame::GetGameMenus() {
    static zebMenuInfo menus[2];
    const int options[] = {100036, zebMenuItemInfo::kDivider, 100039, zebMenuItemInfo::kDivider, 100037, 100038,
                           zebMenuItemInfo::kDivider, 100042, 100043};
    menus[0].menuID = Room::kGameOptionsMenu;
    for (int32_t& item : menus[0].itemIDs) item = -1;
    for (size_t i = 0; i < sizeof options / sizeof options[0]; ++i) menus[0].itemIDs[i] = options[i];
    menus[1].menuID = -1;
    return menus;
}

bool PlaceholderGame::HandleMenuItemSelection(int item, int menu) {
    for (const zebMenuItemInfo& claimed : claimedItems)
        if (claimed.itemID == item) {
            handled.push_back(item);
            return true;
        }
    return false;
}

// ---- rooms --------------------------------------------------------------------------------

void PlaceholderTableRoom::Init() {
    Room::Init();
    SetBackgroundView(kit::kPlaceholderTables[static_cast<size_t>(game_)]);
}

// ---- the product shell ---------------------------------------------------------------------

TestProductShell::TestProductShell() : Shell(640, 480) {
    games_.push_back(new PlaceholderGame(kSoloGame, "SID_TESTPRODUCT_SOLO", PlayerCounts{1, 1, 1, 1, 1, 0, 0}, 1));
    games_.push_back(new PlaceholderGame(kPartyGame, "SID_TESTPRODUCT_PARTY", PlayerCounts{4, 2, 8, 1, 8, 0, 1}, 4));
    games_.push_back(new PlaceholderGame(kDuelGame, "SID_TESTPRODUCT_DUEL", PlayerCounts{2, 2, 2, 2, 2, 0, 0}, 2));
    // Registered out of game order, as a registry may be.
    records_ = {{kPartyGame, games_[1], 11}, {kSoloGame, games_[0], 10}, {kDuelGame, games_[2], 12}};
}

TestProductShell::~TestProductShell() {
    // PrepareForDeletion deletes the entries in a normal shut-down.
    for (RoomInterfaceRecord& r : records_) r.entry = nullptr;
}

RoomInterface* TestProductShell::GetRoomInterface(int game) {
    for (const RoomInterfaceRecord& r : records_)
        if (r.game == game) return r.entry;
    return nullptr;
}

Room* TestProductShell::MakeProductRoom(int n) {
    Room* made = nullptr;
    if (n >= 0 && n < GetNumRoomInterfaces() && GetRoomInterface(n))
        made = GetRoomInterface(n)->MakeRoom();
    else if (n == kLobby)
        made = new LobbyRoom;
    else
        return Shell::MakeProductRoom(n);
    if (made && onRoomMade) onRoomMade(*made);
    return made;
}

int TestProductShell::GetMainScreenButtonID(int i) {
    if (i >= 0 && i < kNumGames) return i;
    return i == kNumGames ? kFaceMakerButton : kCreditsButton;
}

sPOINT TestProductShell::GetMainScreenButtonOffset(int i) {
    return i >= 0 && i < static_cast<int>(lobbyButtonsAt.size()) ? lobbyButtonsAt[static_cast<size_t>(i)] : sPOINT{0, 0};
}

CIDEnum TestProductShell::GetAICharacterID(int index) {
    static const CIDEnum characters[3] = {VINCENT, WALLACE, XIMENA};
    return index >= 0 && index < 3 ? characters[index] : NOBODY;
}

int TestProductShell::GetMenuOffsetX(int view) {
    for (size_t i = 0; i < kit::kMenuBarButtons.size(); ++i)
        if (kit::kMenuBarButtons[i] == view) return kit::kMenuBarButtonWidths[i];
    return 0;
}

bool TestProductShell::HandleMenuItemSelection(int item, int menu) {
    productHandled.push_back(item);
    return false;
}

void TestProductShell::SetPackFolder(const std::string& folder) {
    packFolder_ = folder;
    resourcePaths_[0] = packFolder_.c_str();
}
