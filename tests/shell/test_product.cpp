/*
 * Implements a small product on top of the shell: placeholder games, their table rooms, a setup
 * wizard and a settings tab. The shell object creates the games and lists them in records_,
 * through which MakeProductRoom finds a game and asks it for its table. The games keep options and
 * statistics in one block per player, which the statistics page and the tables' settings tab read
 * back through the player. Several methods also count or log their calls, so that a test can see
 * what the shell asked for.
 */
#include "test_product.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "engine/controls/zebButton.h"
#include "engine/controls/zebCheckBox.h"
#include "engine/controls/zebDialog.h"
#include "engine/core/zebView.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebShell.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "shell/Player.h"
#include "shell/dialogs/GettingStartedDialog.h"
#include "shell/settings/SettingsDialog.h"
#include "shell/dialogs/StatisticsDialog.h"
#include "shell/screens/ExitScreenRoom.h"
#include "shell/screens/IntroMovieRoom.h"

using namespace testproduct;

// ---- the games --------------------------------------------------------------------------

Room* PlaceholderGame::MakeRoom() { return new PlaceholderTableRoom(game_); }

bool PlaceholderGame::GetGameName(char* buffer) {
    if (!buffer) return false;
    // The caller's buffer must hold 52 bytes; a longer name is cut to 51 characters and a
    // terminator.
    std::snprintf(buffer, 52, "%s", GetGameName());
    return true;
}

const char* PlaceholderGame::GetGameName() { return GSS(nameKey_); }

bool PlaceholderGame::GetGamePlayerCounts(PlayerCounts* counts, int variant) {
    if (!counts) return false;
    counted.push_back(variant);
    // The caller's preferred number survives the copy of the game's own counts: a caller that
    // comes in with 6 leaves with 6, whatever counts_ holds. The variant is logged but does not
    // change the answer.
    int preferred = counts->preferred;
    *counts = counts_;
    counts->preferred = preferred;
    return true;
}

bool PlaceholderGame::InitGameOptions(char* block) {
    if (!block) return false;
    // The block has two halves of 8 bytes, options first and statistics second. Each initialiser
    // clears its own half, so resetting the statistics leaves the options alone. The block must
    // therefore have at least 16 bytes.
    std::memset(block, 0, 8);
    block[0] = static_cast<char>(game_ + 1);  // a recognisable default option
    return true;
}

bool PlaceholderGame::InitGameStatistics(char* block) {
    if (!block) return false;
    std::memset(block + 8, 0, 8);
    return true;
}

void PlaceholderGame::ShowGameStats(StatisticsDialog* dialog, Player* player) {
    if (!dialog || !player) return;
    const auto* block = reinterpret_cast<const unsigned char*>(player->GetGameSpecificSettings(game_));
    // Reads a big-endian 32-bit number; the bytes 0, 0, 1, 2 give 256 + 2 = 258. The block is
    // viewed as unsigned char because a signed byte of 128 or more would turn negative and spoil
    // the sum. Without a block each figure shows as 0.
    auto word = [&](int at) { return block ? (block[at] << 24) | (block[at + 1] << 16) | (block[at + 2] << 8) | block[at + 3] : 0; };
    dialog->AddStandardStatsLine(0, GSS("SID_TESTPRODUCT_STATS_PLAYED"), word(8));
    dialog->AddStandardStatsLine(1, GSS("SID_TESTPRODUCT_STATS_WON"), word(12));
    ++statsPagesShown;
}

void PlaceholderGame::HideStats(StatisticsDialog* dialog) {
    // The dialog is tested in the loop condition, so a null dialog hides nothing but the call is
    // still counted below.
    for (int id = 1; dialog && id <= 4; ++id)
        if (zebText* text = dialog->GetTextItem(id)) text->Hide();
    ++statsPagesHidden;
}

void PlaceholderGame::HandleStatisticsDialogMenuItemSelection(int item) {
    // The id must match the one GetGotoMenuItems hands out: game 2 answers to item 200002 and
    // ignores the other games' items.
    if (statsDialog && item == 200000 + game_) statsDialog->ShowStats(game_);
}

zebMenuItemInfo* PlaceholderGame::GetGotoMenuItems() {
    gotoItems_[0] = zebMenuItemInfo{200000 + game_, nameKey_, -1, 0};
    gotoItems_[1] = zebMenuItemInfo{zebMenuItemInfo::kEnd, nullptr, -1, 0};
    return gotoItems_;
}

// The arrays are static because the caller gets a bare pointer. Unused item slots are filled with
// -1 before the options go in, and a menu id of -1 ends the list of menus.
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
    // A game handles just the items a test has put into claimedItems; for the others it returns
    // false and logs nothing. The menu number plays no part.
    for (const zebMenuItemInfo& claimed : claimedItems)
        if (claimed.itemID == item) {
            handled.push_back(item);
            return true;
        }
    return false;
}

int PlaceholderGame::GetRewardsTriggerValue(int id) {
    static const int values[] = {100, 500, 1500};
    Shell* s = TheShell();
    // Trigger ids start at 1, so id 2 gives values[1], which is 500. Another game, a product
    // without rewards or an id outside 1 to 3 gives 0.
    if (game_ != kSoloGame || !s || !s->ProductHasRewards() || id < 1 || id > 3) return 0;
    return values[id - 1];
}

const char* PlaceholderGame::GetRewardsTriggerName(int id) {
    static const char* names[] = {"SID_TESTPRODUCT_TRIGGER1", "SID_TESTPRODUCT_TRIGGER2", "SID_TESTPRODUCT_TRIGGER3"};
    return game_ == kSoloGame && id >= 1 && id <= 3 ? GSS(names[id - 1]) : nullptr;
}

// ---- rooms --------------------------------------------------------------------------------

void PlaceholderTableRoom::Init() {
    Room::Init();
    SetBackgroundView(kit::kPlaceholderTables[static_cast<size_t>(game_)]);
    if (HasTutorial()) MakeTutorialScript();
}

void PlaceholderTableRoom::AddGettingStartedGameTipsText(GettingStartedDialog* dialog) {
    if (!dialog || game_ != kPartyGame) return;
    dialog->AddHeader(GSS("SID_TESTPRODUCT_TIPS"));
    const char* tips[] = {"SID_TESTPRODUCT_TIP1", "SID_TESTPRODUCT_TIP2", "SID_TESTPRODUCT_TIP3"};
    for (int i = 0; i < 3; ++i) dialog->AddTipToGettingStarted(GSS(tips[i]), i, 0);
}

// ---- the product shell ---------------------------------------------------------------------

TestProductShell::TestProductShell() : Shell(640, 480) {
    // The order of these calls matters: games_ is indexed by game number below, so each game must
    // land at the index its constant names.
    games_.push_back(new PlaceholderGame(kSoloGame, "SID_TESTPRODUCT_SOLO", PlayerCounts{1, 1, 1, 1, 1, 0, 0}, 1));
    games_.push_back(new PlaceholderGame(kPartyGame, "SID_TESTPRODUCT_PARTY", PlayerCounts{4, 2, 8, 1, 8, 0, 1}, 4));
    games_.push_back(new PlaceholderGame(kDuelGame, "SID_TESTPRODUCT_DUEL", PlayerCounts{2, 2, 2, 2, 2, 0, 0}, 2));
    const char* saveNames[] = {"solo", "party", "duel"};
    for (size_t g = 0; g < games_.size(); ++g) games_[g]->saveName = saveNames[g];
    // Registered out of game order, as a registry may be.
    records_ = {{kPartyGame, games_[1], 11}, {kSoloGame, games_[0], 10}, {kDuelGame, games_[2], 12}};
    games_[kPartyGame]->legend = {kit::kLegendPages[0], kit::kLegendPages[1], kit::kLegendPages[2], 0};
}

TestProductShell::~TestProductShell() {
    // PrepareForDeletion deletes the entries in a normal shut-down.
    for (RoomInterfaceRecord& r : records_) r.entry = nullptr;
}

RoomInterface* TestProductShell::GetRoomInterface(int game) {
    // Searches by game number, because a record's position in records_ says nothing about its
    // game.
    for (const RoomInterfaceRecord& r : records_)
        if (r.game == game) return r.entry;
    return nullptr;
}

Room* TestProductShell::MakeProductRoom(int n) {
    Room* made = nullptr;
    // The product's own rooms come first, and the other numbers go to the base class. That branch
    // returns at once, so onRoomMade is called for rooms made here but not for the base class's
    // rooms.
    if (n >= 0 && n < GetNumRoomInterfaces() && GetRoomInterface(n))
        made = GetRoomInterface(n)->MakeRoom();
    else if (n == kLobby)
        made = new LobbyRoom;
    else if (n == kExitScreenRoom)
        made = new ExitScreenRoom;
    else if (n == kIntroMovieRoom)
        made = new IntroMovieRoom;
    else
        return Shell::MakeProductRoom(n);
    if (made && onRoomMade) onRoomMade(*made);
    return made;
}

bool TestProductShell::CanMakeRoom(int n) {
    return n == kExitScreenRoom || n == kIntroMovieRoom || Shell::CanMakeRoom(n);
}

int TestProductShell::GetMainScreenButtonID(int i) {
    // The games' buttons use the game number as their id. The position after them is the face
    // maker, and other values, negative ones included, give the credits button.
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
    // The two arrays run in parallel, so a view's width stands at the index where the view was
    // found. A view that is not listed has width 0.
    for (size_t i = 0; i < kit::kMenuBarButtons.size(); ++i)
        if (kit::kMenuBarButtons[i] == view) return kit::kMenuBarButtonWidths[i];
    return 0;
}

bool TestProductShell::HandleMenuItemSelection(int item, int menu) {
    // The item is logged but not claimed: the result is false in each case.
    productHandled.push_back(item);
    return false;
}

// ---- the win animations' menu (flag winAnimationMenu) ----

bool PlaceholderTableRoom::GetBasicMenu(int* x, int* y, zebMenuButtonInfo** list) {
    if (!Room::GetBasicMenu(x, y, list)) return false;
    auto* product = static_cast<TestProductShell*>(TheShell());
    if (!product || !product->winAnimationMenu || !RoomWantsInGameMenu()) return true;
    // The game bar with "Actions" before Help.
    static zebMenuButtonInfo bar[8];
    // The bar is static because the caller keeps a pointer to it. One source button can add two
    // entries, hence the limit of 6: with n at 5, Help and its extra button bring n to 7, and the
    // end mark takes index 7, the last of the 8.
    int n = 0;
    for (zebMenuButtonInfo* b = *list; b->menuID != -1 && n < 6; ++b) {
        if (b->menuID == kGameHelpMenu) bar[n++] = {kWinAnimationMenu, kit::kMenuBarButtons[3], 0};
        bar[n++] = *b;
    }
    bar[n] = {-1, 0, 0};
    // The widths are set on the copied entries, so the list that the base class returned stays as
    // it was.
    for (zebMenuButtonInfo* b = bar; b->menuID != -1; ++b) b->width = product->GetMenuOffsetX(b->view);
    *list = bar;
    return true;
}

zebMenuItemInfo* TestProductShell::GetMenuItemInfo() {
    static std::vector<std::string> keys;
    static std::vector<zebMenuItemInfo> items;
    if (items.empty()) {
        // All keys are stored before the first c_str() is taken. Joining the two loops would let
        // the vector grow and move its strings, which can leave earlier items with dangling
        // pointers. Both vectors are static, so the returned items stay valid after the call.
        for (int k = 0; k < 16; ++k) keys.push_back("SID_TESTPRODUCT_WINANIM_" + std::to_string(k));
        for (int k = 0; k < 16; ++k) items.push_back({Room::kFirstWinAnimationItem + k, keys[k].c_str(), -1, 0});
        items.push_back({zebMenuItemInfo::kEnd, nullptr, -1, 0});
    }
    return items.data();
}

void TestProductShell::SetPackFolder(const std::string& folder) {
    packFolder_ = folder;
    // The path entry points into packFolder_, so it has to be set again after each assignment,
    // which may move the characters.
    resourcePaths_[0] = packFolder_.c_str();
}

// ---- the setup wizard ---------------------------------------------------------------------

// Four pages (talk, music, animations, sound effects), each a picture, a
// heading and one switch of the player's settings.

namespace {

// One page's text keys and the setting it switches. The member pointer lets the same loop read and
// write a different field of GameSettings for each page.
struct WizardPageSpec {
    const char* heading;
    const char* text;
    const char* box;
    int32_t GameSettings::*setting;
};

const WizardPageSpec kWizardPageSpecs[4] = {
    {"SID_TESTPRODUCT_WIZARD_SPEECH", "SID_TESTPRODUCT_WIZARD_SPEECH_TEXT", "SID_TESTPRODUCT_WIZARD_SPEECH_BOX",
     &GameSettings::speech},
    {"SID_TESTPRODUCT_WIZARD_MUSIC", "SID_TESTPRODUCT_WIZARD_MUSIC_TEXT", "SID_TESTPRODUCT_WIZARD_MUSIC_BOX",
     &GameSettings::backgroundMusic},
    {"SID_TESTPRODUCT_WIZARD_ANIMATIONS", "SID_TESTPRODUCT_WIZARD_ANIMATIONS_TEXT",
     "SID_TESTPRODUCT_WIZARD_ANIMATIONS_BOX", &GameSettings::animations},
    {"SID_TESTPRODUCT_WIZARD_EFFECTS", "SID_TESTPRODUCT_WIZARD_EFFECTS_TEXT", "SID_TESTPRODUCT_WIZARD_EFFECTS_BOX",
     &GameSettings::soundEffects},
};

// Texts of page p are 10 + 2p and 11 + 2p; its check box is first + p.
constexpr int kWizardFirstText = 10;

}  // namespace

int TestProductShell::GetSetupWizardView(int page) {
    // Pages count from 1 here, but from 0 in the dialog methods, which is why
    // InitSetupWizardDialog passes p + 1.
    return page >= 1 && page <= 4 ? kit::kWizardPages[static_cast<size_t>(page - 1)] : 0;
}

void TestProductShell::InitSetupWizardDialog(zebDialogBox* dialog, int first, Player* player) {
    if (!dialog) return;
    // Creates the controls of all four pages at once, one page over another;
    // ShowSetupWizardDialogPage later picks which are seen. Page index 2, for example, gets view
    // 2, texts 14 and 15 and check box first + 2.
    for (int p = 0; p < 4; ++p) {
        const WizardPageSpec& spec = kWizardPageSpecs[p];
        dialog->AddView(nullptr, p, GetSetupWizardView(p + 1), 0, 0, 1, 0, 255, false);
        dialog->AddText(nullptr, kWizardFirstText + 2 * p, GSS(spec.heading), 154, 320, 28, 150, 46, 2, 5, -1);
        dialog->AddText(nullptr, kWizardFirstText + 2 * p + 1, GSS(spec.text), 31, 310, 120, 150, 82, 2, 5, -1);
        zebCheckBox* box =
            dialog->AddCheckBox(nullptr, first + p, 3200201, 150, 230, 2, GSS(spec.box), 31, 69, 66, -1, 20, 0);
        // A box is ticked when its setting is not 0. Without a player the boxes are left as they
        // were made.
        if (box && player && player->GetCommonSettings().*spec.setting) box->Select();
    }
}

void TestProductShell::ShowSetupWizardDialogPage(zebDialogBox* dialog, int page, int first) {
    if (!dialog) return;
    // Goes through all the pages, so the one shown before is hidden in the same pass. The page
    // index starts at 0 and first must be the number given to InitSetupWizardDialog; an index
    // outside 0 to 3 hides every page.
    for (int p = 0; p < 4; ++p) {
        const bool on = p == page;
        if (zebView* view = dialog->GetView(p)) view->ShowHide(on);
        for (int t = 0; t < 2; ++t)
            if (zebText* text = dialog->GetTextItem(kWizardFirstText + 2 * p + t)) text->ShowHide(on);
        if (zebCheckBox* box = dialog->GetCheckBox(first + p)) box->ShowHide(on);
    }
    dialog->MarkAsUpdated();
}

void TestProductShell::HandleSetupWizardChange(zebDialogBox* dialog, int first, Player* player) {
    if (!dialog || !player) return;
    // Stores the switches of all four pages, including the hidden ones, as 1 or 0. A page whose
    // check box is not found keeps its old setting.
    for (int p = 0; p < 4; ++p)
        if (zebCheckBox* box = dialog->GetCheckBox(first + p))
            player->GetCommonSettings().*kWizardPageSpecs[p].setting = box->IsSelected() ? 1 : 0;
}

// ---- the tables' settings tab, made with the settings dialog's builders and kept in
// option bytes 1 to 3 of the host's game block ----

namespace {

// These are the ids of the dialog's controls, while the enum below gives byte positions in the
// game block. Byte 0 is not used here because InitGameOptions keeps its marker there.
enum TestTableSetting { kPaceSetting = 1, kHintsSetting = 2, kStakesSetting = 3, kHelpSetting = 4 };
enum TestTableOption { kPaceByte = 1, kHintsByte = 2, kStakesByte = 3 };

const char* kTestTablePaces[] = {"SID_TESTPRODUCT_PACE_RELAXED", "SID_TESTPRODUCT_PACE_STEADY",
                                 "SID_TESTPRODUCT_PACE_BRISK"};
const char* kTestTableStakes[] = {"1", "5", "25", "100", "500"};

// One row for each choice of the two groups and one for the check box, 3 + 1 + 5 = 9 in all. The
// second number is the choice's index, so a new pace or stake needs a row of its own.
HelpItemRecordGS kTestTableHelp[] = {
    {kPaceSetting, 0, 'R', "SID_TESTPRODUCT_HELP_PACE_RELAXED"},
    {kPaceSetting, 1, 'R', "SID_TESTPRODUCT_HELP_PACE_STEADY"},
    {kPaceSetting, 2, 'R', "SID_TESTPRODUCT_HELP_PACE_BRISK"},
    {kHintsSetting, 0, 'C', "SID_TESTPRODUCT_HELP_HINTS"},
    {kStakesSetting, 0, 'R', "SID_TESTPRODUCT_HELP_STAKES"},
    {kStakesSetting, 1, 'R', "SID_TESTPRODUCT_HELP_STAKES"},
    {kStakesSetting, 2, 'R', "SID_TESTPRODUCT_HELP_STAKES"},
    {kStakesSetting, 3, 'R', "SID_TESTPRODUCT_HELP_STAKES"},
    {kStakesSetting, 4, 'R', "SID_TESTPRODUCT_HELP_STAKES"},
};

// Returns the host's own block and not a copy, so writing through it changes the player's settings
// directly. It is null without a shell or a host, or when the host's seat is empty.
char* TestTableOptions(int game) {
    Shell* s = TheShell();
    Player* host = s ? s->GetHost() : nullptr;
    return host && !host->IsEmpty() ? host->GetGameSpecificSettings(game) : nullptr;
}

int TestTableClampedOption(const char* block, int byte, int count) {
    const int v = block ? block[byte] : 0;
    // A value out of range goes back to the first choice and not to the nearest one: 7 among 5
    // stakes gives 0, not 4. A missing block also gives 0.
    return v >= 0 && v < count ? v : 0;
}

}  // namespace

void PlaceholderTableRoom::InitSettingsDialog(zebTab*, zebTab*, zebDialogBox* dialog, int) {
    auto* d = dynamic_cast<SettingsDialog*>(dialog);
    if (!d) return;
    const char* options = TestTableOptions(game_);
    // The controls are added first, because the selections at the end look them up by id. Without
    // a host the tab still opens, with the first pace, the first stake and no hints.
    d->AddSettingsGroupBoxAndItemsGS(kPaceSetting, GSS("SID_TESTPRODUCT_PACE"), 20, 80, 230, 3, kTestTablePaces, -1);
    d->AddSettingsCheckBox(kHintsSetting, GSS("SID_TESTPRODUCT_HINTS"), 32, 190);
    d->AddSettingsGroupBoxAndItems(kStakesSetting, GSS("SID_TESTPRODUCT_STAKES"), 20, 230, 230, 5, kTestTableStakes,
                                   130);
    d->AddSettingsHelpBox(kHelpSetting, 270, 80, 230, 4, nullptr);
    d->SelectSettingButtonByIndex(kPaceSetting, TestTableClampedOption(options, kPaceByte, 3));
    d->SelectSettingButtonByIndex(kStakesSetting, TestTableClampedOption(options, kStakesByte, 5));
    if (options && options[kHintsByte]) d->SelectSettingsCheckBox(kHintsSetting);
}

void PlaceholderTableRoom::HandleSettingsChange(zebDialogBox* dialog, int) {
    auto* d = dynamic_cast<SettingsDialog*>(dialog);
    char* options = TestTableOptions(game_);
    // Without a seated host there is no block to write to, and the choices are dropped.
    if (!d || !options) return;
    options[kPaceByte] = static_cast<char>(d->GetSettingsSelectedButtonIndex(kPaceSetting));
    options[kHintsByte] = d->SettingsCheckBoxIsSelected(kHintsSetting) ? 1 : 0;
    options[kStakesByte] = static_cast<char>(d->GetSettingsSelectedButtonIndex(kStakesSetting));
}

bool PlaceholderTableRoom::WouldSettingsDialogChangesRequireRestart(zebDialogBox* dialog, int) {
    auto* d = dynamic_cast<SettingsDialog*>(dialog);
    if (!d) return false;
    // Only the stakes count here; a new pace or hint setting does not ask for a restart. The
    // dialog is compared with the stored byte, so the question has to come before
    // HandleSettingsChange writes it: stored 2 and selected 3 gives true, but after the write both
    // are 3.
    return d->GetSettingsSelectedButtonIndex(kStakesSetting) != TestTableClampedOption(TestTableOptions(game_), kStakesByte, 5);
}

void PlaceholderTableRoom::SettingsDialogHandleHelpItemEvent(zebEvent& event, zebText*) {
    if (!settingsDialog) return;
    // The text item's id is 4 * 100 + 51 = 451, built from the same kHelpSetting that
    // InitSettingsDialog gives to the help box. Changing the one id moves both.
    zebText* box = settingsDialog->GetTextItem(kHelpSetting * 100 + 51);
    settingsDialog->HandleSettingsHelpEvent(box, event, nullptr, static_cast<int>(std::size(kTestTableHelp)),
                                            kTestTableHelp);
}
