/*
 * Connects poker to the casino shell: it supplies the room, the settings block, the statistics and
 * the menus, and turns menu choices into a game to enter. A variant number runs through most of
 * it: the chosen menu gives the variant, the variant gives its family, and the family's open flag
 * decides whether the table may be entered. The constructor installs the room gate, the lobby
 * factory and the play scripts, so an instance must exist before the shell can open a table.
 * Tournament choices go to the lobby and skip the family check.
 */
#include "poker/table/room/PokerRoomInterface.h"
#include "poker/table/tournament/PokerTournamentRoom.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "casino/registry/PlaceholderRoomInterface.h"
#include "casino/shell/CasinoGameEntry.h"
#include "casino/shell/CasinoShell.h"
#include "engine/text/zebStrings.h"
#include "poker/PokerRules.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/draw/PokerDrawScriptInstall.h"
#include "poker/table/holdem/PokerHoldemScriptInstall.h"
#include "poker/table/stud/PokerStudScriptInstall.h"
#include "poker/table/room/PokerRoom.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/dialogs/StatisticsDialog.h"

namespace {

constexpr int kLastTableItem = 3205017;
// The no-limit table items, 3205014 to 3205017, are consecutive, so a range test tells them from
// the limit items. A new item must keep to this order.
constexpr int kFirstNoLimitItem = 3205014;
constexpr int kDivider = zebMenuItemInfo::kDivider;
constexpr int kEnd = zebMenuItemInfo::kEnd;

// The variant items' texts, which also name a variant not open yet.
constexpr const char* kVariantNames[] = {"SID_POKER_TEXASHOLDEM",   "SID_POKER_OMAHAHOLDEM",
                                         "SID_POKER_OMAHAHOLDEMHILO", "SID_POKER_7CARDSTUD",
                                         "SID_POKER_7CARDSTUDHILO",  "SID_POKER_5CARDDRAW",
                                         "SID_POKER_5CARDDRAWLOWBALL"};
// Must equal the number of names above, which are indexed by variant.
constexpr int kVariants = 7;

// One flag per family, all closed at first. The function-local static is built on first use, so a
// call during start-up finds it ready.
std::array<bool, 3>& OpenFamilies() {
    static std::array<bool, 3> open{};
    return open;
}

zebMenuInfo PokerMenu(int32_t id, std::initializer_list<int32_t> items) {
    zebMenuInfo menu{};
    menu.menuID = id;
    // Fills every slot with the end mark before copying, so the unused ones end the menu. The list
    // must be shorter than itemIDs, or no end mark is left after it.
    std::fill(std::begin(menu.itemIDs), std::end(menu.itemIDs), kEnd);
    std::copy(items.begin(), items.end(), menu.itemIDs);
    return menu;
}

const zebMenuItemInfo kPokerEndItem{kEnd, "SID_GENERIC_EMPTY", -1, 0};

// The table minimum a table item sets.
int TableMinimumOfItem(int item) {
    // Each minimum has a limit and a no-limit item: 3205012 and 3205016 both give 250. The default
    // covers the pair 3205010 and 3205014, at 5.
    switch (item) {
        case 3205011:
        case 3205015: return 25;
        case 3205012:
        case 3205016: return 250;
        case 3205013:
        case 3205017: return 1000;
        default: return 5;
    }
}

}  // namespace

void SetPokerFamilyOpen(int family, bool open) {
    if (family >= 0 && family < static_cast<int>(OpenFamilies().size())) OpenFamilies()[family] = open;
}

bool IsPokerFamilyOpen(int family) {
    // A family of -1, as an unknown variant gives, counts as closed.
    return family >= 0 && family < static_cast<int>(OpenFamilies().size()) && OpenFamilies()[family];
}

int PokerFamilyOfVariant(int variant) {
    // The range is tested first, so the rule set is asked only about variants 0 to 6.
    if (variant < 0 || variant >= kVariants) return -1;
    return PokerGameRuleSet::GameTypeForMaster(variant, -1);
}

// The table opens for the chosen variant's family; the tournament lobby
// is always open.
static bool PokerRoomGate(int room) {
    if (room != PokerRoomInterface::kGame) return true;
    // Judges by the game type already in the shell's state, so a new choice must be stored there
    // before the gate is asked. Without a shell, variant 0 decides.
    const int master = epoProductShell ? epoProductShell->state.pokerGameType : 0;
    return IsPokerFamilyOpen(PokerFamilyOfVariant(master));
}

PokerRoomInterface::PokerRoomInterface() {
    // The gate and the factory are handed over as plain functions, not bound to this object, so
    // they work from the shell's state alone.
    CasinoShell::SetRoomGate(&PokerRoomGate);
    CasinoShell::SetPokerLobbyFactory(&MakePokerTournamentRoom);
    // The hold'em and draw hands play end to end: their families open.
    InstallHoldemScripts();
    InstallDrawScripts();
    // The stud hands too.
    InstallStudScripts();
}

// ---- Naming and blocks ---------------------------------------------------------------------------

Room* PokerRoomInterface::MakeRoom() { return new PokerRoom; }

bool PokerRoomInterface::GetGameName(char* buffer) {
    if (!buffer) return false;
    // The buffer must hold at least kGameNameBufferSize characters. The overload without arguments
    // supplies the text.
    CopySettingsText(buffer, casino_game_entry::kGameNameBufferSize, GetGameName());
    return true;
}

const char* PokerRoomInterface::GetGameName() {
    // Kept in the entry: a looked-up text may live in a buffer the next lookup reuses.
    std::snprintf(name_, sizeof name_, "%s", GSS("SID_POKER"));
    // The pointer leads into this object: it lasts as long as the object does, and each call
    // writes the same buffer again.
    return name_;
}

const char* const* PokerRoomInterface::GetResourcePaths() { return casino_game_entry::NoFolders(); }
const char* const* PokerRoomInterface::GetPrfNames() { return casino_game_entry::NoFolders(); }

bool PokerRoomInterface::GetGamePlayerCounts(PlayerCounts* counts, int) {
    if (!counts) return false;
    // The counts follow the table's size: with eight seats they are 8, 1, 8, 1, 1, 0 and 7.
    const int32_t seats = PokerGame::SeatsAtTable();
    *counts = PlayerCounts{seats, 1, seats, 1, 1, 0, seats - 1};
    return true;
}

PokerGameSettings PokerRoomInterface::DefaultBlock() {
    // The nets and the reserved bytes keep the struct's zeros; only the seat count and the tutor,
    // the shell's first computer character, are filled in from the running game.
    PokerGameSettings s;
    s.seats = static_cast<uint16_t>(PokerGame::SeatsAtTable());
    s.tutorialCharacter = epoProductShell ? epoProductShell->GetAICharacterID(0) : 0;
    return s;
}

PokerGameSettings PokerRoomInterface::PlayerBlock(Player* player) {
    const PokerGameSettings defaults = DefaultBlock();
    if (!player) return defaults;
    const int size = player->GetGameSpecificSettingsSize(kGame);
    // A size of zero or less makes the block null, which gives the defaults without a log line. A
    // block of a wrong size is passed on, and the reader logs it.
    const char* block = size > 0 ? player->GetGameSpecificSettings(kGame) : nullptr;
    return ReadPokerBlock(reinterpret_cast<const uint8_t*>(block), block ? static_cast<size_t>(size) : 0, defaults);
}

bool PokerRoomInterface::InitGameOptions(char* block) {
    if (!block) return false;
    // Built in a local buffer so that only option bytes reach the caller's block. The statistics
    // from offset 8 on stay as they are, and a player's nets outlive a reset of his options.
    uint8_t bytes[kPokerBlockSize];
    WritePokerBlock(DefaultBlock(), bytes);
    // Offsets 2 and 3 are never written.
    std::memcpy(block, bytes, 2);
    std::memcpy(block + kPokerTutorialCharacterOffset, bytes + kPokerTutorialCharacterOffset, 4);
    return true;
}

bool PokerRoomInterface::RestoreHostsGameSpecificSettings(char* block) {
    // The statistics offset marks where the options end, so the host's nets are kept apart from
    // the options being restored.
    return block && casino_game_entry::RestoreHostOptions(GetHost(), kGame, block, kPokerBlockSize,
                                                         kPokerStatsOffset);
}

bool PokerRoomInterface::InitGameStatistics(char* block) {
    if (!block) return false;
    // The other half of InitGameOptions: clears the 16 bytes from offset 8 to 23, both nets, and
    // leaves the options alone. The block must have room for all 24 bytes.
    std::memset(block + kPokerStatsOffset, 0, kPokerBlockSize - kPokerStatsOffset);
    return true;
}

// ---- Statistics ----------------------------------------------------------------------------------------

void PokerRoomInterface::ShowGameStats(StatisticsDialog* dialog, Player* player) {
    if (!dialog || !player) return;
    const PokerGameSettings block = PlayerBlock(player);
    casino_game_entry::ShowNetStats(dialog, player, kGame, block.gamePlayNet, block.tournamentNet);
}

void PokerRoomInterface::HideStats(StatisticsDialog* dialog) { casino_game_entry::HideNetStats(dialog, 3); }

void PokerRoomInterface::HandleStatisticsDialogMenuItemSelection(int item) {
    // The goto item opens poker's page only while a statistics dialog exists; other items are
    // ignored.
    if (item == kGotoMenu && statsDialog) statsDialog->ShowStats(kGame);
}

void PokerRoomInterface::GetStatTotals(Player* player, Money* total, Money* gamePlay, Money* tournament) {
    if (!player) return;
    const PokerGameSettings block = PlayerBlock(player);
    casino_game_entry::AddStatTotals(kGame, player, block.gamePlayNet, block.tournamentNet, total, gamePlay,
                                     tournament);
}

// ---- Menus ----------------------------------------------------------------------------------------------

zebMenuItemInfo* PokerRoomInterface::GetGotoMenuItems() {
    // Static, so the returned pointer stays valid after the call. Every caller shares the one
    // list, and a change made through the pointer is seen by all.
    static std::vector<zebMenuItemInfo> items = {{kGotoMenu, "SID_POKER", kGotoMenu, 0}, kPokerEndItem};
    return items.data();
}

zebMenuButtonInfo* PokerRoomInterface::GetGameMenuButtonInfo(int menu) {
    if (menu != kActionsMenu && menu != kTournamentActionsMenu) return nullptr;
    // The view and its width come from the product shell, so the buttons are filled on the first
    // call that finds one. Until then the answer is null and a later call tries again.
    if (!buttonsFilled_ && epoProductShell) {
        const int view = epoProductShell->GetDefaultActionsMenuButtonView();
        const int width = epoProductShell->GetMenuOffsetX(view);
        buttons_[0] = zebMenuButtonInfo{kActionsMenu, view, width};
        buttons_[1] = zebMenuButtonInfo{kTournamentActionsMenu, view, width};
        buttonsFilled_ = true;
    }
    if (!buttonsFilled_) return nullptr;
    return menu == kActionsMenu ? &buttons_[0] : &buttons_[1];
}

zebMenuInfo* PokerRoomInterface::GetGameMenus() {
    // Built once, on the first call, and kept. The last menu, numbered kEnd and without items,
    // closes the list and must stay last.
    static std::vector<zebMenuInfo> menus = [] {
        std::vector<zebMenuInfo> m;
        m.push_back(PokerMenu(kGotoMenu, {3205002, 3205003, 3205004, 3205005, 3205006, 3205007, 3205008}));
        // All the variant menus offer the same items, so an item alone does not tell the variant:
        // HandleMenuItemSelection takes it from the menu's number.
        for (int v = kFirstVariantMenu; v <= kLastVariantMenu; ++v)
            m.push_back(PokerMenu(v, {3205010, 3205014, 3205011, 3205015, 3205012, 3205016, 3205013, 3205017,
                                      kDivider, kTournamentItem, kNoLimitTournamentItem}));
        m.push_back(PokerMenu(kTutorialCharacterMenu,
                              {100089, 100090, 100091, 100092, 100093, 100094, 100095, 100096, 100097, 100098}));
        m.push_back(PokerMenu(kActionsMenu, {3205022, 3205023, 3205024}));
        m.push_back(PokerMenu(kTournamentActionsMenu, {3205022, 3205023, 3205024, 3205026, 3205027}));
        m.push_back(PokerMenu(3205018, {3205019, 3205020}));
        m.push_back(PokerMenu(kEnd, {}));
        return m;
    }();
    return menus.data();
}

zebMenuItemInfo* PokerRoomInterface::GetGameMenuItems() {
    // Each item number used in the menus needs its text here. The end item must stay last, since
    // callers get a bare pointer with no count.
    static std::vector<zebMenuItemInfo> items = {
        {3205002, "SID_POKER_TEXASHOLDEM", 3205002, 0},
        {3205003, "SID_POKER_OMAHAHOLDEM", 3205003, 0},
        {3205004, "SID_POKER_OMAHAHOLDEMHILO", 3205004, 0},
        {3205005, "SID_POKER_7CARDSTUD", 3205005, 0},
        {3205006, "SID_POKER_7CARDSTUDHILO", 3205006, 0},
        {3205007, "SID_POKER_5CARDDRAW", 3205007, 0},
        {3205008, "SID_POKER_5CARDDRAWLOWBALL", 3205008, 0},
        {3205010, "SID_CASINO_MENU_POKER_5MIN", -1, 0},
        {3205014, "SID_CASINO_MENU_POKER_5MIN_NO_LIMIT", -1, 0},
        {3205011, "SID_CASINO_MENU_POKER_25MIN", -1, 0},
        {3205015, "SID_CASINO_MENU_POKER_25MIN_NO_LIMIT", -1, 0},
        {3205012, "SID_CASINO_MENU_POKER_250MIN", -1, 0},
        {3205016, "SID_CASINO_MENU_POKER_250MIN_NO_LIMIT", -1, 0},
        {3205013, "SID_CASINO_MENU_POKER_1000MIN", -1, 0},
        {3205017, "SID_CASINO_MENU_POKER_1000MIN_NO_LIMIT", -1, 0},
        {3205022, "SID_POKER_CHECKORCALL", -1, 'C'},
        {3205023, "SID_POKER_OPENORRAISE", -1, 'O'},
        {3205024, "SID_POKER_FOLD", -1, 'F'},
        {3205026, "SID_POKERTOURNAMENT_INFO", -1, 'I'},
        {3205027, "SID_POKERTOURNAMENT_FORFEIT", -1, 'X'},
        {kTutorialCharacterMenu, "SID_POKER_MENU_TUTORIALCHARACTER", kTutorialCharacterMenu, 0},
        {3205028, "SID_POKERTOURNAMENT_HELP", -1, 0},
        {3205019, "SID_CASINO_TOURNAMENT_TYPE_LIMITED", -1, 0},
        {3205020, "SID_CASINO_TOURNAMENT_TYPE_NO_LIMIT", -1, 0},
        kPokerEndItem,
    };
    return items.data();
}

bool PokerRoomInterface::HandleMenuItemSelection(int item, int menu) {
    // False leaves the choice to someone else: it came from another menu, or there is no shell to
    // act on. After this point the answer is true, even when the choice is refused.
    if (menu < kFirstVariantMenu || menu > kLastVariantMenu || !epoProductShell) return false;
    const int variant = menu - kFirstVariantMenu;
    CasinoShell& shell = *epoProductShell;
    const bool tournament = item == kTournamentItem || item == kNoLimitTournamentItem;
    // A closed family gets a message that names the variant and changes no state. Tournaments
    // pass, as the lobby is always open.
    if (!tournament && !IsPokerFamilyOpen(PokerFamilyOfVariant(variant))) {
        ShowGameNotOpenMessageNamed(GSS(kVariantNames[variant]));
        return true;
    }
    // A refused choice changes nothing: the table being left keeps its stakes.
    shell.SaveState();
    // The no-limit flag lies outside the shell's state, so it is saved by hand beside SaveState
    // and put back by hand below.
    const int32_t oldNoLimit = shell.bNoLimitPokerTournaments;
    if (tournament) {
        shell.bNoLimitPokerTournaments = item == kNoLimitTournamentItem ? 1 : 0;
        // A tournament sets the lobby's game type and leaves that of the regular table, with its
        // minimum, untouched.
        shell.state.pokerLobbyGameType = variant;
    } else {
        // Item 3205016 in the third variant menu gives no limit, a minimum of 250 and variant 2.
        // Item 3205012 differs from it only in clearing the no-limit flag.
        shell.bNoLimitPokerTournaments = item >= kFirstNoLimitItem && item <= kLastTableItem ? 1 : 0;
        shell.state.tableMinimum = TableMinimumOfItem(item);
        shell.state.pokerGameType = variant;
    }
    // The state is set before the move, because the gate and the new room's constructor both read
    // the game type from it. If the move is refused, the state and the flag go back together.
    if (!shell.GoToGame(tournament ? kLobbyRoom : kGame, -1)) {
        shell.RestoreState();
        shell.bNoLimitPokerTournaments = oldNoLimit;
    }
    return true;
}
